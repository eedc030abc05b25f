#include "core/wholetext.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace copperkin {
namespace {

bool isControlByte(unsigned char byte) { return (byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') || byte == 0x7F; }

// Well-formed UTF-8: no stray continuation bytes, no sequence cut short, no overlong
// form, no surrogate and nothing past U+10FFFF.
bool isUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        unsigned char low = 0x80, high = 0xBF; // the bounds of the second byte
        if (lead < 0x80) length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else
            return false;
        if (i + length > text.size()) return false;
        for (int k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if (k == 1 ? (byte < low || byte > high) : (byte < 0x80 || byte > 0xBF)) return false;
        }
        i += length;
    }
    return true;
}

bool isSystemText(std::string_view text)
{
    if (isUtf8(text)) return true;
#ifdef _WIN32
    // A file written in the system's code page by the Windows profile functions.
    return MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), nullptr,
                               0) > 0;
#else
    return false;
#endif
}

} // namespace

bool isWholeText(std::string_view content)
{
    if (content.empty() || content.back() != '\n') return false;
    for (const char c : content)
        if (isControlByte(static_cast<unsigned char>(c))) return false;
    return isSystemText(content);
}

} // namespace copperkin
