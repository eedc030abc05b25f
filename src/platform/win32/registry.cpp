#include "platform/win32/wide.h"
#include "platform/win32/win32_services.h"

#include <windows.h>

namespace copperkin::platform::win32 {
namespace {

// Roots are numbered as 32-bit values (0x80000001); the predefined handles are
// those values sign-extended, as HKEY_CURRENT_USER is on 64-bit Windows.
HKEY rootHandle(std::uintptr_t rootKey)
{
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(static_cast<DWORD>(rootKey))));
}

class Win32Registry : public Registry {
public:
    void saveString(std::uintptr_t rootKey, const std::string& subKey, const std::string& valueName,
                    const std::string& data) override
    {
        HKEY key = nullptr;
        if (RegCreateKeyExW(rootHandle(rootKey), toWide(subKey).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
            return;
        const std::wstring text = toWide(data);
        const DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)); // with the terminating null
        RegSetValueExW(key, toWide(valueName).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), bytes);
        RegCloseKey(key);
    }
};

} // namespace

std::shared_ptr<Registry> makeRegistry() { return std::make_shared<Win32Registry>(); }

} // namespace copperkin::platform::win32
