/*
 * Keeps scaled copies of pictures on disk so that a later start can skip decoding. A caller stamps
 * the picture with its path, size and change time, then asks for a copy at the wanted size; after
 * a miss it can store a new one. Reader and writer must agree on the field order, the stream
 * version and the pixel format. Any failure counts as a miss or an unsaved copy, never as an
 * error.
 */
#include "toolkit/copycache.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <filesystem>

namespace copperkin::toolkit {
namespace {

constexpr quint32 kMagic = 0x434b5343; // "CKSC"
// Raise this when the fields or their order change, so that files in the former layout are turned
// away.
constexpr quint32 kLayout = 1;
// Larger copies are not worth a file: they are drawn at zooms nobody starts with.
constexpr int kLargestSide = 4096;

// Catches pixels that never reached the disk whole (the copy is not synced) or were changed there.
QByteArray pixelDigest(const QImage& image)
{
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
        QCryptographicHash::Sha1);
}

// Hashing turns a path of any length, separators included, into 40 hex digits usable as a file
// name. The picture's size and time are not part of it, so a changed picture replaces its old copy
// instead of adding a file.
QString cacheFileFor(const QString& absolutePath)
{
    const QByteArray name = QCryptographicHash::hash(absolutePath.toUtf8(), QCryptographicHash::Sha1).toHex();
    return cachedCopyFolder() + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".scaled");
}

// Checked before memory is set aside for a size read from the file: at 4096 by 4096 with 4 bytes a
// pixel, the most is 64 MiB.
bool plausible(const QSize& size)
{
    return size.isValid() && !size.isEmpty() && size.width() <= kLargestSide && size.height() <= kLargestSide;
}

} // namespace

QString cachedCopyFolder() { return QStandardPaths::writableLocation(QStandardPaths::CacheLocation); }

std::optional<PictureStamp> stampPicture(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile()) return std::nullopt;
    std::error_code error;
    // The tick count is only compared for equality with a stored one, so the clock's starting
    // point does not matter.
    const auto changed = std::filesystem::last_write_time(info.absoluteFilePath().toStdU16String(), error);
    if (error) return std::nullopt;
    return PictureStamp{info.absoluteFilePath(), info.size(), static_cast<qint64>(changed.time_since_epoch().count())};
}

std::optional<CachedCopy> readCachedCopy(const PictureStamp& picture, const QSize& wanted)
{
    QFile file(cacheFileFor(picture.path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0, layout = 0, qtVersion = 0;
    QString madeFrom;
    qint64 bytes = 0, changed = 0;
    QSize pictureSize, copySize;
    QByteArray digest;
    in >> magic >> layout >> qtVersion >> madeFrom >> bytes >> changed >> pictureSize >> copySize >> digest;
    // The status covers a file cut short in its header. A different Qt version, path, byte count
    // or change time makes the copy stale.
    if (in.status() != QDataStream::Ok || magic != kMagic || layout != kLayout || qtVersion != QT_VERSION ||
        madeFrom != picture.path || bytes != picture.bytes || changed != picture.changed || !plausible(copySize) ||
        !pictureSize.isValid())
        return std::nullopt;
    // The header is still good at another zoom: the caller learns the picture's own size without
    // decoding it, and the null image says there are no pixels to use.
    if (copySize != wanted) return CachedCopy{pictureSize, QImage()};
    QImage image(copySize, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return std::nullopt;
    const qsizetype length = image.sizeInBytes();
    // The pixels must fill the image exactly: a short read and leftover bytes are both refused.
    if (in.readRawData(reinterpret_cast<char*>(image.bits()), length) != length || !in.atEnd() ||
        pixelDigest(image) != digest)
        return std::nullopt;
    return CachedCopy{pictureSize, std::move(image)};
}

void writeCachedCopy(const PictureStamp& picture, const QSize& pictureSize, const QImage& image)
{
    // The format is not stored in the file; the reader assumes this one, so no other may be
    // written.
    if (!plausible(image.size()) || image.format() != QImage::Format_ARGB32_Premultiplied) return;
    if (!QDir().mkpath(cachedCopyFolder())) return;
    // Written beside and renamed over the old copy, so a reader meets a whole copy or none.
    // Not synced to disk: a copy a power cut spoils fails its digest and is decoded again.
    const QString target = cacheFileFor(picture.path);
    // Placed in the target's own folder, which keeps the rename within one file system.
    QTemporaryFile file(target + QStringLiteral(".XXXXXX"));
    if (!file.open()) return;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << kLayout << quint32(QT_VERSION) << picture.path << picture.bytes << picture.changed << pictureSize
        << image.size() << pixelDigest(image);
    out.writeRawData(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    // Flushing brings out errors of buffered writes before the old copy is given up.
    if (out.status() != QDataStream::Ok || !file.flush()) return;
    // Otherwise the destructor would delete the file even after its rename.
    file.setAutoRemove(false);
    // Qt's rename refuses to replace an existing file, so the old copy goes first; a reader in
    // between finds none and treats it as a miss.
    QFile::remove(target);
    // Automatic removal is off by now, so a file that could not be renamed is deleted here.
    if (!file.rename(target)) file.remove();
}

} // namespace copperkin::toolkit
