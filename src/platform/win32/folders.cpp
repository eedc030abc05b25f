/*
 * Asks the shell for a numbered folder's path and returns it as UTF-8, or an empty string on
 * failure.
 */
#include "platform/win32/wide.h"
#include "platform/win32/win32_services.h"

#include <shlobj.h>
#include <windows.h>

namespace copperkin::platform::win32 {
namespace {

class Win32Folders : public Folders {
public:
    std::string specialFolder(int folderNumber) override
    {
        wchar_t path[MAX_PATH] = {};
        // S_FALSE, for a folder that does not exist, would pass a SUCCEEDED test.
        if (SHGetFolderPathW(nullptr, folderNumber, nullptr, 0, path) != S_OK) return {};
        return toUtf8(path);
    }
};

} // namespace

std::shared_ptr<Folders> makeFolders() { return std::make_shared<Win32Folders>(); }

} // namespace copperkin::platform::win32
