#pragma once
// The process-wide list of pictures, drawn by key. Only scaled copies are kept, at
// the sizes they are drawn: a picture is decoded straight at a new size when one is
// needed (the PNG reader scales its rows as it reads them, so the full-size pixels are
// never held), and a large picture drawn small costs the small copy's memory and a
// fraction of a full decode. A repaint at an unchanged zoom is a blit.
#include <QHash>
#include <QImage>
#include <QRegion>
#include <QSize>
#include <QString>

#include <list>
#include <optional>

namespace copperkin::toolkit {

class ImageList {
public:
    // Takes the picture under key; adding a key already held replaces its picture.
    // Nothing is read here, so start-up does not pay for pictures shown later or
    // never; one that cannot be read draws nothing.
    void add(const QString& key, const QString& path);
    bool contains(const QString& key) const { return images_.contains(key); }
    // The picture's own size, from its file's header; empty when it cannot be read.
    QSize size(const QString& key);
    // The picture at its own size, decoded from its file for this call alone.
    QImage image(const QString& key) const;

    // The picture at size (device pixels), from the copies held when possible.
    QImage scaled(const QString& key, const QSize& size);
    // The pixels of that scaled copy that show at all (alpha above 0), worked out
    // once per copy: the part of a window that should take the mouse.
    QRegion scaledVisibleRegion(const QString& key, const QSize& size);

    // The bytes of pixels the list holds: its scaled copies.
    qsizetype heldBytes() const;

private:
    struct ScaledCopy {
        QString key;
        QSize size;
        QImage image;
        std::optional<QRegion> visible;
    };
    ScaledCopy* scaledCopy(const QString& key, const QSize& size);

    // Per picture, the copy drawn and the one before it: a wheel notch back and
    // forth is a blit; any other size is decoded again.
    static constexpr int kCopiesPerPicture = 2;

    struct Picture {
        QString path;
        std::optional<QSize> size; // read on first use
    };
    QHash<QString, Picture> images_;
    std::list<ScaledCopy> scaledCopies_; // most recently used first
};

} // namespace copperkin::toolkit
