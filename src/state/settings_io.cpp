/*
 * Passes each settings call on to the INI storage with the section and file held in globals(),
 * looked up at every call. Both must be filled in first, as initialiseGlobalVars leaves the file
 * name empty.
 */
#include "state/settings_io.h"

#include "settings/storage.h"
#include "state/globals.h"

#include <vector>

namespace copperkin {

std::string readSetting(const std::string& key)
{
    return fGetINISetting(globals().settingsSection, key, globals().settingsFile);
}

void writeSetting(const std::string& key, const std::string& value)
{
    sPutINISetting(globals().settingsSection, key, value, globals().settingsFile);
}

void writeSettings(std::initializer_list<std::pair<std::string, std::string>> values)
{
    std::vector<IniChange> changes;
    for (const auto& [key, value] : values) changes.push_back({key, value});
    sPutINISettings(globals().settingsSection, changes, globals().settingsFile);
}

void deleteSetting(const std::string& key)
{
    // nullopt asks for removal; an empty string would be a value to write.
    sPutINISetting(globals().settingsSection, key, std::nullopt, globals().settingsFile);
}

} // namespace copperkin
