/*
 * Writes the icon's header and a 16-byte entry per picture first, then the PNG data in the same
 * order. The encoded images are held in memory because each entry needs its image's size and
 * offset before any image is written.
 */
#include "icofile.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace {

QByteArray pngBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace

bool writeIco(const std::vector<QImage>& pictures, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);

    constexpr quint32 headerBytes = 6, entryBytes = 16;
    out << quint16(0) << quint16(1) << quint16(pictures.size()); // reserved, type icon, count
    std::vector<QByteArray> images;
    // The first image follows the directory: with two pictures it starts at 6 + 16 * 2 = 38.
    quint32 offset = headerBytes + entryBytes * quint32(pictures.size());
    for (const QImage& picture : pictures) {
        images.push_back(pngBytes(picture));
        // A side of 256 is written as 0.
        out << quint8(picture.width() & 0xff) << quint8(picture.height() & 0xff)
            << quint8(0) << quint8(0)     // no palette, reserved
            << quint16(1) << quint16(32)  // colour planes, bits per pixel
            << quint32(images.back().size()) << offset;
        offset += quint32(images.back().size());
    }
    // Raw, since streaming a QByteArray would put its length first and shift the offsets.
    for (const QByteArray& image : images) out.writeRawData(image.constData(), int(image.size()));
    // QSaveFile puts the new file at path only on commit, so a failed stream leaves an old one as
    // it was.
    return out.status() == QDataStream::Ok && file.commit();
}
