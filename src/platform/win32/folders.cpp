#include "platform/native.h"

#include <windows.h>
#include <shlobj.h>

namespace copperkin::platform {
namespace {

std::string toUtf8(const wchar_t* wide)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string utf8(static_cast<std::size_t>(size - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

class Win32Folders : public Folders {
public:
    std::string specialFolder(int folderNumber) override
    {
        wchar_t path[MAX_PATH] = {};
        if (SHGetFolderPathW(nullptr, folderNumber, nullptr, 0, path) != S_OK) return {};
        return toUtf8(path);
    }
};

} // namespace

void installNativeServices(Services& services)
{
    services.folders = std::make_shared<Win32Folders>();
}

} // namespace copperkin::platform
