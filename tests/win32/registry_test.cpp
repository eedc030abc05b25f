// The start-at-login value through the registry seam, read back with the API.
#include "platform/native.h"
#include "platform/win32/wide.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <random>

using namespace copperkin::platform;
using copperkin::platform::win32::toWide;

namespace {

// A string value as stored: its type must be REG_SZ and its size include the terminating null.
std::optional<std::wstring> readString(HKEY root, const std::wstring& subKey, const std::wstring& name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, subKey.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return std::nullopt;
    DWORD type = 0, bytes = 0;
    std::optional<std::wstring> text;
    if (RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &bytes) == ERROR_SUCCESS && type == REG_SZ &&
        bytes % sizeof(wchar_t) == 0 && bytes > 0) {
        std::wstring data(bytes / sizeof(wchar_t), L'\0');
        RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &bytes);
        if (data.back() == L'\0') text = data.substr(0, data.size() - 1);
    }
    RegCloseKey(key);
    return text;
}

// The user's own start-at-login value, put back as it was after the test.
class KeepRunValue {
public:
    KeepRunValue() : saved_(readString(HKEY_CURRENT_USER, kRun, kName)) {}
    ~KeepRunValue()
    {
        if (saved_)
            RegSetKeyValueW(HKEY_CURRENT_USER, kRun, kName, REG_SZ, saved_->c_str(),
                            static_cast<DWORD>((saved_->size() + 1) * sizeof(wchar_t)));
        else
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kRun, kName);
    }
    static constexpr const wchar_t* kRun = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
    static constexpr const wchar_t* kName = L"CopperkinWidget";

private:
    std::optional<std::wstring> saved_;
};

} // namespace

TEST(Registry, RunValueLandsAndReadsBackExactly)
{
    KeepRunValue keep;
    Services native;
    installNativeServices(native);
    // On, with a quoted path outside ASCII; then off, which is an empty text, not a deleted value.
    for (const std::string data : {"\"C:\\Program Files\\C\xC3\xB6pperkin \xE2\x9C\x93\\Copperkin.exe\"", ""}) {
        native.registry->saveString(HKEY_CURRENT_USER_ROOT, kRunSubKey, "CopperkinWidget", data);
        EXPECT_EQ(readString(HKEY_CURRENT_USER, KeepRunValue::kRun, KeepRunValue::kName), toWide(data)) << data;
    }
}

TEST(Registry, CreatesAMissingKey)
{
    const std::wstring parent = L"Software\\Copperkin tests " + std::to_wstring(std::random_device{}());
    Services native;
    installNativeServices(native);
    native.registry->saveString(HKEY_CURRENT_USER_ROOT,
                                copperkin::platform::win32::toUtf8(parent) + "\\Cr\xC3\xA9\xC3\xA9", "name", "value");
    EXPECT_EQ(readString(HKEY_CURRENT_USER, parent + L"\\Cr\u00e9\u00e9", L"name"), L"value");
    RegDeleteTreeW(HKEY_CURRENT_USER, parent.c_str());
    RegDeleteKeyW(HKEY_CURRENT_USER, parent.c_str());
}
