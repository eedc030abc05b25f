/*
 * Scales whole numbers with rounding, and converts between UTF-8 text and byte arrays that hold
 * one character code per byte. StringToByte decodes character by character and fByteToString
 * encodes each byte again, so codes 1 to 255 survive the round trip. Bad input to either is
 * reported inside the call and does not reach the caller as an exception.
 */
#include "core/fontconv.h"

#include "core/vbconv.h"
#include "core/vberror.h"

#include <algorithm>
#include <limits>

namespace copperkin {
namespace {

// The code of the UTF-8 character that starts at text[at], and where the next one starts.
char32_t nextCharacter(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead >= 0x80 && lead < 0xC0) throw VbError::invalidProcedureCall(); // not the start of a character
    // The lead byte tells how many bytes follow, and the shifted mask keeps its payload bits. For
    // C3 A9 one byte follows: C3 & 1F is 3, and 3 << 6 with 29 added gives E9, or 233.
    const int following = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t code = following == 0 ? lead : lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // Text cut off inside a character is refused rather than read past its end.
        if (at >= text.size()) throw VbError::invalidProcedureCall();
        code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return code;
}

// Two bytes are enough for codes up to 255: 233 becomes C3 A9.
void appendUtf8(std::string& text, std::uint8_t code)
{
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

// For example, 10 * 96 / 72 is 13.33 and gives 13, while 5 * 1 / 2 is 2.5 and gives 2.
std::int32_t fMulDiv(std::int32_t number, std::int32_t numerator, std::int32_t denominator)
{
    if (denominator == 0) return -1;
    // The product is taken in 64 bits, so no size the callers pass can overflow it.
    const double quotient = static_cast<double>(std::int64_t{number} * numerator) / denominator;
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    if (quotient < lowest || quotient > highest) return -1;
    return CLng(quotient);
}

void StringToByte(std::string_view text, std::span<std::uint8_t> bytes)
{
    guarded({"StringToByte", "Module module1"}, [&] {
        std::size_t at = 0;
        // Written as i + 1 < size so that an empty array stores nothing; size - 1 would wrap
        // around. No zero is written after the text, so the caller must pass an array already
        // zeroed.
        for (std::size_t i = 0; i + 1 < bytes.size() && at < text.size(); ++i) {
            const char32_t code = nextCharacter(text, at);
            if (code > 0xFF) throw VbError::overflow();
            bytes[i] = static_cast<std::uint8_t>(code);
        }
    });
}

std::string fByteToString(std::span<const std::uint8_t> bytes)
{
    std::string text;
    const bool done = guarded({"fByteToString", "Module module1"}, [&] {
        const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
        std::for_each(bytes.begin(), end, [&](std::uint8_t code) { appendUtf8(text, code); });
    });
    // A failure part way gives an empty string, not the half-built text.
    return done ? text : std::string();
}

} // namespace copperkin
