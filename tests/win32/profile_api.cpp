/*
 * Thin wrappers that widen UTF-8 arguments to UTF-16 for the Windows profile calls and narrow the
 * text read back.
 */
#include "profile_api.h"

#include "platform/win32/wide.h"

#include <windows.h>

using copperkin::platform::win32::toUtf8;
using copperkin::platform::win32::toWide;

namespace copperkin::testing {

std::string profileRead(const std::string& file, const std::string& section, const std::string& key)
{
    wchar_t buffer[500] = {};
    // The count returned leaves out the terminating null, so it is the exact length of the text;
    // longer values are cut to 499 characters.
    const DWORD copied =
        GetPrivateProfileStringW(toWide(section).c_str(), toWide(key).c_str(), L"", buffer, 500, toWide(file).c_str());
    return toUtf8(std::wstring_view(buffer, copied));
}

void profileWrite(const std::string& file, const std::string& section, const std::string& key,
                  const std::optional<std::string>& value)
{
    const std::wstring text = value ? toWide(*value) : std::wstring();
    WritePrivateProfileStringW(toWide(section).c_str(), toWide(key).c_str(), value ? text.c_str() : nullptr,
                               toWide(file).c_str());
}

} // namespace copperkin::testing
