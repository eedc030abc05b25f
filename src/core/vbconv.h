#pragma once
// Text and number conversions with the rules the settings file was written by:
// numbers are read as the text's leading decimal number, and written in the exact
// shapes the file holds (a leading blank for positions, none for sizes).
#include <cstdint>
#include <string>
#include <string_view>

namespace copperkin {

// The leading number of a text: blanks anywhere are skipped, an optional sign,
// digits, a decimal point and an exponent are taken; "&H" and "&O" prefixes read
// hexadecimal and octal. Text without a leading number reads as 0.
double Val(std::string_view text);

// True when the whole text, blanks at either end aside, is one decimal number: an
// optional sign, digits with at most one decimal point, an optional exponent.
bool IsNumeric(std::string_view text);
// Whole numbers with halves rounded to even; outside the type's range raise
// runtime error 6 (Overflow).
std::int16_t CInt(double value);
std::int32_t CLng(double value);

// The text of a single-precision number with a leading blank when not negative:
// " 812", "-5", " 12.5", " .5" (7 significant digits at most).
std::string Str(float value);

// The text of a double without leading blank: "27", "0.5", "-3.25"
// (15 significant digits at most).
std::string CStr(double value);

// Whole-number text without leading blank ("5", "-12").
std::string CStr(std::int64_t value);

// Case-insensitive comparison of ASCII letters, as the settings file's keys need.
bool equalsIgnoreCase(std::string_view a, std::string_view b);
std::string toLowerAscii(std::string_view text);

// Text with blanks (spaces and tabs) removed at both ends / at the start.
std::string_view trimBlanks(std::string_view text);
std::string_view trimLeadingBlanks(std::string_view text);

// Every occurrence of `from` replaced by `to` (case-sensitive).
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

} // namespace copperkin
