#pragma once
// The conversions a font record needs: a point size turned into a pixel height, and
// a face name written into and read back from a fixed byte array. A byte holds one
// character's code (0 to 255, the Latin-1 range of our UTF-8 text).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace copperkin {

// number * numerator / denominator, rounded to the nearest whole number with halves
// going to the even one. -1 when the denominator is 0 or the result does not fit,
// as the system's own MulDiv answers.
std::int32_t fMulDiv(std::int32_t number, std::int32_t numerator, std::int32_t denominator);

// Stores text's characters from the first byte on, at most one fewer than the array
// holds, so the last byte keeps its value (the caller's zero terminator). A character
// beyond 255 is reported as an overflow and ends the copy, keeping what was stored.
void StringToByte(std::string_view text, std::span<std::uint8_t> bytes);

// The text the bytes hold up to the first zero byte, or all of them when none is zero.
std::string fByteToString(std::span<const std::uint8_t> bytes);

} // namespace copperkin
