#pragma once
// The program speaks UTF-8; the Win32 API's wide functions speak UTF-16. These
// two convert at that edge and nowhere else.
#include <string>
#include <string_view>

namespace copperkin::platform::win32 {

std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);

// A zero-terminated wide text, or a null pointer for empty text (the API's "none").
inline const wchar_t* orNull(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

} // namespace copperkin::platform::win32
