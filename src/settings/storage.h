#pragma once
// The storage primitives the rest of the program uses: where the settings file
// lives, one INI value read or written, a registry string, file and folder tests.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace copperkin {

// Where the settings live. settingsFolderName and settingsSection are fixed texts;
// getToolSettingsFile fills in the folder and file.
struct SettingsLocation {
    std::string settingsFolderName;
    std::string settingsSection;
    std::string settingsDir;
    std::string settingsFile;
};

inline constexpr int CSIDL_APPDATA = 26;

// The settings folder's name under the per-user application data.
inline constexpr const char* kSettingsFolderName = "\\Copperkin";

// The folder holding the settings file (and the running copy's lock). The one
// place that knows where it is.
std::string settingsFolder();

// Finds the settings folder and file, creating them when missing.
void getToolSettingsFile(SettingsLocation& location);

// One value of the settings file; empty text when missing.
std::string fGetINISetting(const std::string& section, const std::string& key, const std::string& file);

// Writes one value; a null value (nullopt) deletes the key. A write that fails (a
// read-only or unreadable file, a full disk, a missing folder) is reported and
// leaves the file as it was.
void sPutINISetting(const std::string& section, const std::string& key, const std::optional<std::string>& value,
                    const std::string& file);

// One key to write (or to delete, with nullopt) in a write of several keys.
struct IniChange {
    std::string key;
    std::optional<std::string> value;
};

// Writes several keys in one replacement of the file; a failed write is reported as
// sPutINISetting's.
void sPutINISettings(const std::string& section, const std::vector<IniChange>& changes, const std::string& file);

// Sets a registry string value (the start-at-login entry).
void savestring(std::uintptr_t rootKey, const std::string& subKey, const std::string& valueName,
                const std::string& data);

// A shell special folder without a trailing separator, or empty text.
std::string fSpecialFolder(int folderNumber);

bool fFExists(const std::string& path);
bool fDirExists(const std::string& path);

} // namespace copperkin
