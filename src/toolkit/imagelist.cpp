#include "toolkit/imagelist.h"

namespace copperkin::toolkit {

QImage ImageList::add(const QString& key, const QString& path)
{
    QImage image(path);
    if (!image.isNull()) image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    images_.insert(key, image);
    scaledCopies_.remove_if([&](const ScaledCopy& copy) { return copy.key == key; });
    return image;
}

QImage ImageList::scaled(const QString& key, const QSize& size)
{
    for (auto it = scaledCopies_.begin(); it != scaledCopies_.end(); ++it) {
        if (it->key == key && it->size == size) {
            scaledCopies_.splice(scaledCopies_.begin(), scaledCopies_, it);
            return it->image;
        }
    }
    const QImage original = images_.value(key);
    if (original.isNull() || size.isEmpty()) return {};
    QImage copy = original.size() == size ? original
                                          : original.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaledCopies_.push_front({key, size, copy});
    if (scaledCopies_.size() > kCachedCopies) scaledCopies_.pop_back();
    return copy;
}

} // namespace copperkin::toolkit
