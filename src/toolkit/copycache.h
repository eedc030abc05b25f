#pragma once
// Scaled copies of pictures kept on disk between runs. A start or a reload that draws a
// picture at the size it was last drawn reads that small copy back, pixel for pixel,
// instead of decoding the whole file and scaling it again. One copy per picture, in the
// user's cache folder; a copy is used only while its picture file keeps the size and time
// of change it had, and only by the Qt that made it.
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace copperkin::toolkit {

// A picture file as it was when looked at: what a kept copy must still match.
struct PictureStamp {
    QString path; // absolute
    qint64 bytes = -1;
    qint64 changed = 0; // time of the last change, in the file system's own ticks
};

// The picture file's stamp now; none when it is no file. Taken before the picture is read,
// so that a copy never claims a newer file than the one it was made from.
std::optional<PictureStamp> stampPicture(const QString& path);

struct CachedCopy {
    QSize pictureSize; // the picture's own size
    QImage image;      // the scaled copy, premultiplied; none when kept at another size
};

// The copy kept for the picture, when it was made from the file as stamped: its pixels
// only when it has the wanted size, else just the picture's own size.
std::optional<CachedCopy> readCachedCopy(const PictureStamp& picture, const QSize& wanted);

// Keeps image, the stamped picture (pictureSize) scaled, in place of the copy kept before.
// Best effort: a cache that cannot be written costs the next start a decode, nothing else.
void writeCachedCopy(const PictureStamp& picture, const QSize& pictureSize, const QImage& image);

// The folder the copies are kept in.
QString cachedCopyFolder();

} // namespace copperkin::toolkit
