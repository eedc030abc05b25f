/*
 * Keeps the program-wide state and the program folder in function-local statics, created at first
 * use, and reads and writes settings through the section and file that state names. The reset
 * empties the file name, so the settings file has to be located again before a setting is read or
 * written.
 */
#include "startup/globals.h"

#include "core/vberror.h"

namespace copperkin {

GlobalState& globals()
{
    static GlobalState state;
    return state;
}

void initialiseGlobalVars()
{
    guarded({"initialiseGlobalVars", "Module modMain"}, [] {
        GlobalState& g = globals();
        // The cast limits the assignment to the Settings base; the other bases and members keep
        // their values.
        static_cast<Settings&>(g) = Settings{};
        static_cast<ScreenMeasurements&>(g) = ScreenMeasurements{};
        g.settingsFolderName = "\\Copperkin";
        // Gives "Software\Copperkin", built from the folder name set just above.
        g.settingsSection = "Software" + g.settingsFolderName;
        g.settingsDir.clear();
        g.settingsFile.clear();
        g.revealCounter = 0;
        g.minutesToHide = 0;
        g.lastButtonFaceColour = 0;
        g.shiftKeyHeld = false;
        g.screenOrientation.clear();
    });
}

namespace {
std::string& programFolderText()
{
    static std::string folder;
    return folder;
}
} // namespace

const std::string& programFolder() { return programFolderText(); }
void setProgramFolder(const std::string& folder) { programFolderText() = folder; }

std::string readSetting(const std::string& key)
{
    return fGetINISetting(globals().settingsSection, key, globals().settingsFile);
}

void writeSetting(const std::string& key, const std::string& value)
{
    sPutINISetting(globals().settingsSection, key, value, globals().settingsFile);
}

} // namespace copperkin
