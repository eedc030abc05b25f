#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Mono 16-bit PCM audio.
struct Sound {
    int rate = 44100;
    std::vector<std::int16_t> samples;
};

// Writes sound as a canonical RIFF/WAVE file (44-byte header), the form every player reads.
bool writeWav(const Sound& sound, const QString& path);
