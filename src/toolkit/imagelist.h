#pragma once
// The process-wide list of pictures, drawn by key. Only scaled copies are kept, at
// the sizes they are drawn: a picture is decoded from its file when a new size is
// needed and its full-size pixels are let go at once, so a large picture drawn
// small costs the small copy's memory. A repaint at an unchanged zoom is a blit.
// The copy last drawn of a picture is also kept on disk (toolkit/copycache.h), so the
// next start or reload at that size reads it instead of decoding the file.
#include "toolkit/copycache.h"

#include <QHash>
#include <QImage>
#include <QRegion>
#include <QSet>
#include <QSize>
#include <QString>
#include <QTimer>

#include <list>
#include <memory>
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

    // The picture scaled smoothly to size (device pixels), from the cache when possible.
    QImage scaled(const QString& key, const QSize& size);
    // The pixels of that scaled copy that show at all (alpha above 0), worked out
    // once per copy: the part of a window that should take the mouse.
    QRegion scaledVisibleRegion(const QString& key, const QSize& size);

    // The bytes of pixels the list holds: its scaled copies.
    qsizetype heldBytes() const;

    // Writes the copy drawn last of each picture to disk now rather than when its size has
    // held for kKeepOnDiskAfterMs.
    void keepDrawnCopiesOnDisk();

private:
    struct ScaledCopy {
        QString key;
        QSize size;
        QImage image;
        std::optional<QRegion> visible;
        // For the copy kept on disk: the picture file it was made from, and its size.
        std::optional<PictureStamp> madeFrom;
        QSize pictureSize;
        bool readFromDisk = false; // already the copy kept: nothing to write back
    };
    ScaledCopy* scaledCopy(const QString& key, const QSize& size);

    // Per picture, the copy drawn and the one before it: a wheel notch back and
    // forth is a blit; any other size is decoded again.
    static constexpr int kCopiesPerPicture = 2;
    // A size drawn this long goes to disk: wheel notches never wait for it.
    static constexpr int kKeepOnDiskAfterMs = 1000;
    void keepOnDiskSoon(const QString& key);

    struct Picture {
        QString path;
        std::optional<QSize> size; // read on first use
    };
    // The picture scaled to size: the copy kept on disk when it has that size, else decoded.
    std::optional<ScaledCopy> makeScaledCopy(const QString& key, const QString& path, const QSize& size) const;
    QHash<QString, Picture> images_;
    std::list<ScaledCopy> scaledCopies_; // most recently used first
    QSet<QString> awaitingDisk_;         // pictures whose copy drawn last is not on disk yet
    std::unique_ptr<QTimer> diskTimer_;  // made on first use, inside the application
};

} // namespace copperkin::toolkit
