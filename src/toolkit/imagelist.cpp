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

// In place where the format allows: no second buffer of the picture's size.
QImage premultiplied(QImage image)
{
    if (image.isNull()) return image;
    return std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The picture decoded at size: the PNG reader reads it row by row into that size, so
// the picture's own pixels are never all in memory at once.
QImage decodedAt(const QString& path, const QSize& size)
{
    QImageReader reader(path);
    reader.setScaledSize(size);
    return premultiplied(reader.read());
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
    if (!it->size) it->size = QImageReader(it->path).size();
    return *it->size;
}

QImage ImageList::image(const QString& key) const
{
    const auto it = images_.constFind(key);
    if (it == images_.cend()) return {};
    return premultiplied(QImage(it->path));
}

ImageList::ScaledCopy* ImageList::scaledCopy(const QString& key, const QSize& size)
{
    for (auto it = scaledCopies_.begin(); it != scaledCopies_.end(); ++it) {
        if (it->key == key && it->size == size) {
            scaledCopies_.splice(scaledCopies_.begin(), scaledCopies_, it);
            return &scaledCopies_.front();
        }
    }
    const auto picture = images_.find(key);
    if (size.isEmpty() || picture == images_.end()) return nullptr;
    QImage copy = decodedAt(picture->path, size);
    // What the reader used in passing (the whole picture, for a size above its own) may lie
    // in the heap, which would keep it.
    returnFreedMemory();
    if (copy.isNull()) return nullptr;
    scaledCopies_.push_front({key, size, std::move(copy), std::nullopt});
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

qsizetype ImageList::heldBytes() const
{
    qsizetype bytes = 0;
    for (const ScaledCopy& copy : scaledCopies_) bytes += copy.image.sizeInBytes();
    return bytes;
}

} // namespace copperkin::toolkit
