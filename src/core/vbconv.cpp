/*
 * Turns text into numbers and numbers into text, with the small ASCII string helpers such parsing
 * needs. Reading is lenient: Val takes the leading number it finds and gives 0 otherwise, while
 * IsNumeric judges the whole text, so a caller that must refuse bad input has to ask it
 * separately. Floating-point values are written through formatGeneral, and Str reshapes its
 * result. Only the rounding conversions raise a VbError, and no state is kept between calls.
 */
#include "core/vbconv.h"

#include "core/vberror.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace copperkin {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Reads digits of the given radix from text (blanks skipped), stops at the first other character.
double readRadix(std::string_view text, int radix)
{
    // A double grows where an integer would wrap on a long run of digits; "1F" in radix 16 goes 1,
    // then 1 * 16 + 15 = 31.
    double value = 0;
    for (char c : text) {
        if (isBlank(c)) continue;
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        // A digit too large for the radix ends the number too: octal "179" reads as 1 * 8 + 7 =
        // 15.
        if (digit < 0 || digit >= radix) break;
        value = value * radix + digit;
    }
    return value;
}

// Drops the zero before the decimal point ("0.5" -> ".5", "-0.5" -> "-.5").
std::string dropLeadingZero(std::string text)
{
    // The match can start only at index 0 or 1, and the check for '-' keeps the zero of "10.5".
    const std::size_t at = text.rfind("0.", 1);
    if (at != std::string::npos && (at == 0 || (at == 1 && text[0] == '-'))) text.erase(at, 1);
    return text;
}

// printf's %g text, with the exponent shaped as "E+20" / "E-07".
std::string formatGeneral(double value, int significantDigits)
{
    // Negative zero compares equal as well, so it is never written as "-0".
    if (value == 0) return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", significantDigits, value);
    std::string text(buffer);
    const std::size_t e = text.find('e');
    if (e != std::string::npos) text[e] = 'E';
    return text;
}

} // namespace

double Val(std::string_view text)
{
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i])) ++i;
    };
    skipBlanks();
    if (i + 1 < text.size() && text[i] == '&') {
        // Setting bit 0x20 folds an upper-case letter to lower case, so "&H" and "&h" are alike.
        const char kind = static_cast<char>(text[i + 1] | 0x20);
        const int radix = kind == 'h' ? 16 : kind == 'o' ? 8 : 0;
        if (radix) {
            const double value = readRadix(text.substr(i + 2), radix);
            return std::isfinite(value) ? value : 0;
        }
    }

    // Collects the accepted characters without blanks, so that strtod gets one unbroken number: "-
    // 1 2.5x" becomes "-12.5".
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    bool seenPoint = false, seenDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isBlank(c)) continue;
        if (c >= '0' && c <= '9') {
            number += c;
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            number += c;
            seenPoint = true;
        } else
            break;
    }
    if (!seenDigit) return 0;

    // An exponent counts only when digits follow it.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        // The marker is rewritten as 'e' because strtod does not take 'd': "1d3" becomes "1e3". In
        // "5 east" no digit follows, so the result stays 5.
        std::string exponent = "e";
        std::size_t j = i + 1;
        while (j < text.size() && isBlank(text[j])) ++j;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) exponent += text[j++];
        bool exponentDigits = false;
        for (; j < text.size(); ++j) {
            if (isBlank(text[j])) continue;
            if (text[j] < '0' || text[j] > '9') break;
            exponent += text[j];
            exponentDigits = true;
        }
        if (exponentDigits) number += exponent;
    }
    const double value = std::strtod(number.c_str(), nullptr);
    // Too large a number, such as "1e999", comes back from strtod as infinity and reads as 0.
    return std::isfinite(value) ? value : 0;
}

namespace {
template <typename Int>
Int roundToEven(double value)
{
    const double rounded = std::nearbyint(value); // the default mode rounds halves to even
    // The range is tested after rounding: for CInt 32767.5 becomes 32768 and overflows, while
    // -32768.5 becomes -32768 and fits. NaN passes both comparisons, so isfinite has to stop it
    // before the cast.
    if (!std::isfinite(rounded) || rounded < double(std::numeric_limits<Int>::min()) ||
        rounded > double(std::numeric_limits<Int>::max()))
        throw VbError::overflow();
    return static_cast<Int>(rounded);
}
} // namespace

std::int16_t CInt(double value) { return roundToEven<std::int16_t>(value); }
std::int32_t CLng(double value) { return roundToEven<std::int32_t>(value); }

std::string Str(float value)
{
    const std::string text = dropLeadingZero(formatGeneral(value, 7));
    return text[0] == '-' ? text : " " + text;
}

std::string CStr(double value) { return formatGeneral(value, 15); }

std::string CStr(std::int64_t value) { return std::to_string(value); }

bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Only A to Z are folded, whatever the locale; other bytes, such as those of UTF-8
        // letters, must match exactly.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

std::string toLowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return lower;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view trimLeadingBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

std::string_view trimBlanks(std::string_view text)
{
    text = trimLeadingBlanks(text);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to)
{
    if (from.empty()) return text;
    // The search resumes after the inserted text, so replacing "a" by "aa" ends instead of finding
    // its own output again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool IsNumeric(std::string_view text)
{
    const std::string_view t = trimBlanks(text);
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i - start;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, "." does not.
    if (mantissa == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        // Stricter than Val, which reads "1e" as 1.
        if (digits() == 0) return false;
    }
    return i == t.size();
}

} // namespace copperkin
