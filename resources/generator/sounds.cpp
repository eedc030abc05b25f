#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr int rate = 44100;
using Signal = std::vector<double>;

Signal silence(double seconds) { return Signal(std::size_t(seconds * rate), 0.0); }

// A struck bell: each partial a sine at ratio × fundamental that dies away on its own
// time, the higher ones sooner, as in a real bell.
void addBell(Signal& s, double at, double fundamental, double loudness)
{
    struct Partial {
        double ratio, amplitude, decay;
    };
    constexpr Partial partials[] = {
        {1.0, 1.0, 0.32}, {2.0, 0.45, 0.18}, {2.76, 0.3, 0.11}, {5.4, 0.12, 0.05}, {8.9, 0.05, 0.03},
    };
    const std::size_t start = std::size_t(at * rate);
    for (std::size_t i = start; i < s.size(); ++i) {
        const double t = double(i - start) / rate;
        double v = 0;
        for (const auto& p : partials)
            v += p.amplitude * std::exp(-t / p.decay) * std::sin(2 * std::numbers::pi * fundamental * p.ratio * t);
        s[i] += loudness * v;
    }
}

// A short knock of metal on metal: noise rung through a resonance at frequency, dying
// away within a few milliseconds.
void addClick(Signal& s, double at, double frequency, double decay, double loudness)
{
    // A two-pole resonator; the fixed seed keeps every build's file identical.
    std::uint32_t seed = 0x2545F491u ^ std::uint32_t(frequency);
    const double r = 0.995;
    const double c = 2 * r * std::cos(2 * std::numbers::pi * frequency / rate);
    double y1 = 0, y2 = 0;
    const std::size_t start = std::size_t(at * rate);
    const std::size_t length = std::min(s.size() - start, std::size_t(decay * 8 * rate));
    for (std::size_t i = 0; i < length; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double noise = double(seed >> 8) / double(1u << 24) * 2 - 1;
        const double t = double(i) / rate;
        const double y = noise * std::exp(-t / decay) + c * y1 - r * r * y2;
        y2 = y1;
        y1 = y;
        s[start + i] += loudness * y * 0.05;
    }
}

// A low thud: a sine sliding down in pitch as it dies.
void addThump(Signal& s, double at, double frequency, double loudness)
{
    const std::size_t start = std::size_t(at * rate);
    double phase = 0;
    for (std::size_t i = start; i < s.size(); ++i) {
        const double t = double(i - start) / rate;
        phase += 2 * std::numbers::pi * frequency * (1 - 0.35 * std::min(t / 0.06, 1.0)) / rate;
        s[i] += loudness * std::exp(-t / 0.025) * std::sin(phase);
    }
}

// Scales to a comfortable peak and shapes both ends so that playback starts and stops
// without a click.
Sound finish(Signal s)
{
    const double peak = std::max(1e-9, std::abs(*std::max_element(s.begin(), s.end(), [](double a, double b) {
                                     return std::abs(a) < std::abs(b);
                                 })));
    const std::size_t attack = std::size_t(0.002 * rate);
    const std::size_t release = std::size_t(0.06 * rate);
    Sound out;
    out.rate = rate;
    out.samples.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        double gain = 0.7 / peak;
        if (i < attack) gain *= double(i) / attack;
        if (i + release > s.size()) gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * double(s.size() - i) / release);
        out.samples.push_back(std::int16_t(std::lround(std::clamp(s[i] * gain, -1.0, 1.0) * 32767)));
    }
    out.samples.back() = 0;
    return out;
}

} // namespace

Sound tillSound()
{
    Signal s = silence(0.9);
    addClick(s, 0.0, 900, 0.006, 0.8);
    addClick(s, 0.035, 1400, 0.004, 0.5);
    addBell(s, 0.06, 1568.0, 0.8);  // G6
    addBell(s, 0.06, 2093.0, 0.35); // C7 with it, for the till's bright chord
    return finish(std::move(s));
}

Sound lockSound()
{
    Signal s = silence(0.28);
    addClick(s, 0.0, 2600, 0.003, 1.0);
    addThump(s, 0.07, 170, 0.9);
    addClick(s, 0.07, 1200, 0.004, 0.8);
    return finish(std::move(s));
}

Sound tingSound()
{
    Signal s = silence(0.75);
    addBell(s, 0.0, 2637.0, 1.0); // E7
    return finish(std::move(s));
}
