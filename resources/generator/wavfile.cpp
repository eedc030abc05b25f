/*
 * Assembles the header and samples in memory, then writes them in one call. Numbers go out low
 * byte first, as the format requires, whatever the machine's own byte order.
 */
#include "wavfile.h"

#include <QFile>

namespace {

void put16(QByteArray& out, std::uint16_t v)
{
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
}

void put32(QByteArray& out, std::uint32_t v)
{
    put16(out, std::uint16_t(v & 0xffff));
    put16(out, std::uint16_t(v >> 16));
}

} // namespace

bool writeWav(const Sound& sound, const QString& path)
{
    const std::uint32_t dataBytes = std::uint32_t(sound.samples.size() * 2);
    QByteArray out;
    out.append("RIFF");
    // Counts what follows this field: 44 header bytes less the first 8, plus the data. One second
    // at 44100 gives 88236.
    put32(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    put32(out, 16); // size of the format chunk
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, std::uint32_t(sound.rate));
    put32(out, std::uint32_t(sound.rate) * 2); // bytes per second
    put16(out, 2);                             // bytes per frame
    put16(out, 16);                            // bits per sample
    out.append("data");
    put32(out, dataBytes);
    // The cast keeps the two's complement bits: -1 becomes 0xffff.
    for (const std::int16_t s : sound.samples) put16(out, std::uint16_t(s));

    QFile file(path);
    // A short write counts as failure too.
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}
