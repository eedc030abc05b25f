#include "toolkit/imagelist.h"

#include "core/freememory.h"

#include <QImageReader>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace copperkin::toolkit {
namespace {

// One row's runs of pixels with alpha above 0, as [start, end) pairs.
std::vector<std::pair<int, int>> visibleRuns(const QImage& image, int y)
{
    std::vector<std::pair<int, int>> runs;
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width();) {
        while (x < image.width() && qAlpha(line[x]) == 0) ++x;
        const int start = x;
        while (x < image.width() && qAlpha(line[x]) != 0) ++x;
        if (x > start) runs.emplace_back(start, x);
    }
    return runs;
}

// Rows with the same runs become one band, so a round picture needs a few
// hundred rectangles rather than one per row and run.
QRegion visibleRegion(const QImage& image)
{
    const QImage argb = image.format() == QImage::Format_ARGB32_Premultiplied
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QList<QRect> rects;
    std::vector<std::pair<int, int>> bandRuns;
    qsizetype bandStart = 0;
    for (int y = 0; y < argb.height(); ++y) {
        std::vector<std::pair<int, int>> runs = visibleRuns(argb, y);
        if (!runs.empty() && runs == bandRuns) {
            for (qsizetype i = bandStart; i < rects.size(); ++i) rects[i].setBottom(y);
            continue;
        }
        bandStart = rects.size();
        for (const auto& [start, end] : runs) rects.append(QRect(start, y, end - start, 1));
        bandRuns = std::move(runs);
    }
    QRegion region;
    region.setRects(rects.constData(), static_cast<int>(rects.size()));
    return region;
}

} // namespace

void ImageList::add(const QString& key, const QString& path)
{
    images_.insert(key, {path, std::nullopt});
    scaledCopies_.remove_if([&](const ScaledCopy& copy) { return copy.key == key; });
}

QSize ImageList::size(const QString& key)
{
    const auto it = images_.find(key);
    if (it == images_.end()) return {};
    // The copy kept on disk knows it without opening the picture.
    if (!it->size) {
        const std::optional<PictureStamp> stamp = stampPicture(it->path);
        const std::optional<CachedCopy> cached = stamp ? readCachedCopy(*stamp, QSize()) : std::nullopt;
        it->size = cached ? cached->pictureSize : QImageReader(it->path).size();
    }
    return *it->size;
}

std::optional<ImageList::ScaledCopy> ImageList::makeScaledCopy(const QString& key, const QString& path,
                                                               const QSize& size) const
{
    const std::optional<PictureStamp> stamp = stampPicture(path);
    if (std::optional<CachedCopy> cached = stamp ? readCachedCopy(*stamp, size) : std::nullopt;
        cached && !cached->image.isNull())
        return ScaledCopy{key, size, std::move(cached->image), std::nullopt, stamp, cached->pictureSize, true};
    QImage copy = image(key);
    if (copy.isNull()) return std::nullopt;
    const QSize pictureSize = copy.size();
    if (pictureSize != size) {
        copy = copy.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The full-size pixels just freed may lie in the heap, which would keep them.
        returnFreedMemory();
    }
    return ScaledCopy{key, size, std::move(copy), std::nullopt, stamp, pictureSize, false};
}

QImage ImageList::image(const QString& key) const
{
    const auto it = images_.constFind(key);
    if (it == images_.cend()) return {};
    QImage image(it->path);
    if (image.isNull()) return image;
    return std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

ImageList::ScaledCopy* ImageList::scaledCopy(const QString& key, const QSize& size)
{
    for (auto it = scaledCopies_.begin(); it != scaledCopies_.end(); ++it) {
        if (it->key == key && it->size == size) {
            const bool drawnLast =
                std::none_of(scaledCopies_.begin(), it, [&](const ScaledCopy& other) { return other.key == key; });
            scaledCopies_.splice(scaledCopies_.begin(), scaledCopies_, it);
            // Back to a size still held: the copy on disk follows the one drawn.
            if (!drawnLast) keepOnDiskSoon(key);
            return &scaledCopies_.front();
        }
    }
    const auto picture = images_.find(key);
    if (size.isEmpty() || picture == images_.end()) return nullptr;
    std::optional<ScaledCopy> made = makeScaledCopy(key, picture->path, size);
    if (!made) return nullptr;
    scaledCopies_.push_front(std::move(*made));
    if (!scaledCopies_.front().readFromDisk) keepOnDiskSoon(key);
    int kept = 0;
    for (auto it = scaledCopies_.begin(); it != scaledCopies_.end();)
        it = it->key == key && ++kept > kCopiesPerPicture ? scaledCopies_.erase(it) : std::next(it);
    return &scaledCopies_.front();
}

QImage ImageList::scaled(const QString& key, const QSize& size)
{
    const ScaledCopy* copy = scaledCopy(key, size);
    return copy ? copy->image : QImage();
}

QRegion ImageList::scaledVisibleRegion(const QString& key, const QSize& size)
{
    ScaledCopy* copy = scaledCopy(key, size);
    if (!copy) return {};
    if (!copy->visible) copy->visible = visibleRegion(copy->image);
    return *copy->visible;
}

void ImageList::keepOnDiskSoon(const QString& key)
{
    awaitingDisk_.insert(key);
    if (!diskTimer_) {
        diskTimer_ = std::make_unique<QTimer>();
        diskTimer_->setSingleShot(true);
        diskTimer_->setInterval(kKeepOnDiskAfterMs);
        diskTimer_->callOnTimeout([this] { keepDrawnCopiesOnDisk(); });
    }
    diskTimer_->start();
}

void ImageList::keepDrawnCopiesOnDisk()
{
    for (const QString& key : std::exchange(awaitingDisk_, {})) {
        const auto drawn = std::find_if(scaledCopies_.begin(), scaledCopies_.end(),
                                        [&](const ScaledCopy& copy) { return copy.key == key; });
        if (drawn != scaledCopies_.end() && drawn->madeFrom)
            writeCachedCopy(*drawn->madeFrom, drawn->pictureSize, drawn->image);
    }
}

qsizetype ImageList::heldBytes() const
{
    qsizetype bytes = 0;
    for (const ScaledCopy& copy : scaledCopies_) bytes += copy.image.sizeInBytes();
    return bytes;
}

} // namespace copperkin::toolkit
