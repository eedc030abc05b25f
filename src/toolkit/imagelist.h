#pragma once
// The process-wide list of pictures, drawn by key. Scaled copies are cached per
// target size, so a repaint at an unchanged zoom is a single blit.
#include <QHash>
#include <QImage>
#include <QRegion>
#include <QString>

#include <list>
#include <optional>

namespace copperkin::toolkit {

class ImageList {
public:
    // Takes the picture under key; adding a key already held replaces its picture.
    // The file is read on the picture's first use, so start-up does not pay for
    // pictures that are shown later or never; one that cannot be read draws nothing.
    void add(const QString& key, const QString& path);
    bool contains(const QString& key) const { return images_.contains(key); }
    QImage image(const QString& key);

    // The picture scaled smoothly to size (device pixels), from the cache when possible.
    QImage scaled(const QString& key, const QSize& size);
    // The pixels of that scaled copy that show at all (alpha above 0), worked out
    // once per copy: the part of a window that should take the mouse.
    QRegion scaledVisibleRegion(const QString& key, const QSize& size);

private:
    struct ScaledCopy {
        QString key;
        QSize size;
        QImage image;
        std::optional<QRegion> visible;
    };
    ScaledCopy* scaledCopy(const QString& key, const QSize& size);

    static constexpr std::size_t kCachedCopies = 6;

    struct Picture {
        QString path;
        std::optional<QImage> image; // read on first use
    };
    QHash<QString, Picture> images_;
    std::list<ScaledCopy> scaledCopies_; // most recently used first
};

} // namespace copperkin::toolkit
