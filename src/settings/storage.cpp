/*
 * Locates the settings folder and file, creates what is missing, and gives the program its INI,
 * registry and path calls. Each call that can fail runs inside guarded, under the procedure and
 * module name that an error is reported with. Reads and writes of values go on to the ini
 * functions, whose error codes become VbError exceptions here. getToolSettingsFile has to fill in
 * a SettingsLocation before its paths can be used.
 */
#include "settings/storage.h"

#include "core/paths.h"
#include "core/sharedfile.h"
#include "core/vberror.h"
#include "platform/services.h"
#include "settings/inifile.h"

#include <filesystem>
#include <system_error>

namespace copperkin {
namespace {

void createFolder(const std::string& path)
{
    if (fileExists(path)) throw VbError::pathFileAccess(); // a file is in the way
    std::error_code error;
    // The parent (~/.config on Linux) may be missing in a fresh home, so create it too.
    std::filesystem::create_directories(pathFromUtf8(path), error);
    // This overload of create_directories hands failure back in error rather than throwing, so it
    // is raised here for the caller's guarded block.
    if (error) throw VbError::fromFileError(error);
    if (!directoryExists(path)) throw VbError::pathFileAccess();
}

// Once per damage: a copy identical to the damaged file is not made again.
void tellOfDamagedFile(const std::string& file, const std::string& copy)
{
    platform::messageBox("The settings file " + file +
                             " was damaged, perhaps by a crash or a power cut. It is kept as it was in " + copy +
                             ", and Copperkin starts with the settings it could read.",
                         platform::MsgStyle::Exclamation, kAppTitle);
}

// A settings file that cannot be written would silently lose every change.
void checkWritable(const std::string& path)
{
    std::error_code error;
    const auto perms = std::filesystem::status(pathFromUtf8(path), error).permissions();
    using std::filesystem::perms;
    // One write bit of any class is enough: mode 0644 leaves 0200 and passes, 0444 leaves nothing
    // and raises. If status sets error, the test is skipped.
    if (!error && (perms & (perms::owner_write | perms::group_write | perms::others_write)) == perms::none)
        throw VbError::permissionDenied();
}

} // namespace

std::string settingsFolder() { return joinPath(fSpecialFolder(CSIDL_APPDATA), kSettingsFolderName); }

void getToolSettingsFile(SettingsLocation& location)
{
    guarded({"getToolSettingsFile", "Form modMain"}, [&] {
        // Both paths are stored before anything is checked, so the caller's location keeps them
        // even when a later step throws.
        location.settingsDir = settingsFolder();
        location.settingsFile = joinPath(location.settingsDir, "\\settings.ini");
        if (!fDirExists(location.settingsDir)) createFolder(location.settingsDir);
        // Runs after createFolder because the file lives in that folder.
        const SharedFileStart start = startSharedFile(location.settingsFile);
        if (!start.damagedCopy.empty()) tellOfDamagedFile(location.settingsFile, start.damagedCopy);
        if (!fFExists(location.settingsFile)) throw VbError::pathFileAccess();
        checkWritable(location.settingsFile);
    });
}

std::string fGetINISetting(const std::string& section, const std::string& key, const std::string& file)
{
    // Declared outside the guarded block, so a read that throws leaves it empty.
    std::string value;
    guarded({"fGetINISetting", "module module1"}, [&] { value = ini::readFileValue(file, section, key); });
    return value;
}

void sPutINISetting(const std::string& section, const std::string& key, const std::optional<std::string>& value,
                    const std::string& file)
{
    sPutINISettings(section, {{key, value}}, file);
}

void sPutINISettings(const std::string& section, const std::vector<IniChange>& changes, const std::string& file)
{
    guarded({"sPutINISetting", "module module1"}, [&] {
        std::vector<ini::KeyValue> values;
        // The views point into changes, so the loop variable must stay a reference; a copy would
        // leave them dangling. Null must stay null: an empty string writes "key=", while nullopt
        // deletes the line.
        for (const IniChange& change : changes)
            values.push_back(
                {change.key, change.value ? std::optional<std::string_view>(*change.value) : std::nullopt});
        if (const std::error_code error = ini::writeFileValues(file, section, values))
            throw VbError::fromFileError(error);
    });
}

void savestring(std::uintptr_t rootKey, const std::string& subKey, const std::string& valueName,
                const std::string& data)
{
    guarded({"savestring", "module module1"}, [&] {
        // Where the platform offers no registry service, nothing is stored and no error is raised.
        if (auto& registry = platform::services().registry) registry->saveString(rootKey, subKey, valueName, data);
    });
}

std::string fSpecialFolder(int folderNumber)
{
    std::string path;
    guarded({"fSpecialFolder", "Module Module1"}, [&] {
        path = platform::specialFolder(folderNumber);
        // Drops one separator, since names joined to the folder, such as kSettingsFolderName,
        // bring their own.
        if (!path.empty() && (path.back() == '\\' || path.back() == '/')) path.pop_back();
    });
    return path;
}

bool fFExists(const std::string& path)
{
    bool exists = false;
    guarded({"fFExists", "Module Module1"}, [&] { exists = fileExists(path); });
    return exists;
}

bool fDirExists(const std::string& path)
{
    bool exists = false;
    guarded({"fDirExists", "Module Module1"}, [&] { exists = directoryExists(path); });
    return exists;
}

} // namespace copperkin
