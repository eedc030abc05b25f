#include "core/programfiles.h"

#include "core/paths.h"

#include <filesystem>

namespace copperkin {
namespace {

// The installed folders as seen from the installed executable's folder (set by the build).
constexpr const char* kInstalledDataFolder = COPPERKIN_INSTALLED_DATA_FROM_PROGRAM;
constexpr const char* kInstalledModuleFolder = COPPERKIN_INSTALLED_MODULES_FROM_PROGRAM;

std::string installedFolder(const std::string& executableFolder, const char* relative)
{
    const std::filesystem::path folder = pathFromUtf8(executableFolder) / pathFromUtf8(relative);
    const std::u8string normal = folder.lexically_normal().u8string();
    std::string text(normal.begin(), normal.end());
    // "/usr/bin/../share/copperkin/" ends in a separator after normalising.
    if (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
    return text;
}

} // namespace

ProgramFiles locateProgramFiles(const std::string& executableFolder)
{
    if (!directoryExists(joinPath(executableFolder, "\\resources"))) {
        const std::string data = installedFolder(executableFolder, kInstalledDataFolder);
        if (directoryExists(joinPath(data, "\\resources")))
            return {data, installedFolder(executableFolder, kInstalledModuleFolder)};
    }
    // Beside the executable; where nothing is found, each missing file is reported as usual.
    return {executableFolder, executableFolder};
}

} // namespace copperkin
