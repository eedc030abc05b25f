#pragma once
// The storage primitives the rest of the program uses: where the settings file
// lives, one INI value read or written, a registry string, file and folder tests.
#include <cstdint>
#include <optional>
#include <string>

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

// Finds the settings folder and file, creating them when missing.
void getToolSettingsFile(SettingsLocation& location);

// One value of the settings file; empty text when missing.
std::string fGetINISetting(const std::string& section, const std::string& key, const std::string& file);

// Writes one value; a null value (nullopt) deletes the key. A failed write is silent.
void sPutINISetting(const std::string& section, const std::string& key, const std::optional<std::string>& value,
                    const std::string& file);

// Sets a registry string value (the start-at-login entry).
void savestring(std::uintptr_t rootKey, const std::string& subKey, const std::string& valueName,
                const std::string& data);

// A shell special folder without a trailing separator, or empty text.
std::string fSpecialFolder(int folderNumber);

bool fFExists(const std::string& path);
bool fDirExists(const std::string& path);

} // namespace copperkin
