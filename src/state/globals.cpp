/*
 * Owns the single copy of the program-wide state and of the start-up facts: program folder,
 * program file and command line. Each lives in a function-local static, built at first use, so no
 * caller depends on the order in which source files are initialised. The reset covers only
 * GlobalState; the three start-up texts survive it, and a reload still finds them.
 */
#include "state/globals.h"

#include "core/vberror.h"

namespace copperkin {
namespace {

std::string& programFolderText()
{
    static std::string folder;
    return folder;
}

std::string& programFileText()
{
    static std::string file;
    return file;
}

std::string& commandLine()
{
    static std::string text;
    return text;
}

} // namespace

GlobalState& globals()
{
    static GlobalState state;
    return state;
}

void initialiseGlobalVars()
{
    guarded({"initialiseGlobalVars", "Module modMain"}, [] {
        GlobalState& g = globals();
        static_cast<Settings&>(g) = Settings{};
        // Also empties oldMonitors, so the next comparison starts without a remembered layout.
        static_cast<ScreenMeasurements&>(g) = ScreenMeasurements{};
        g.settingsFolderName = kSettingsFolderName;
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

// The reference is to the live text: a later setProgramFolder changes what a holder of it sees.
// Copy it to keep the old value.
const std::string& programFolder() { return programFolderText(); }
void setProgramFolder(const std::string& folder) { programFolderText() = folder; }

const std::string& programFile() { return programFileText(); }
void setProgramFile(const std::string& file) { programFileText() = file; }

const std::string& commandLineText() { return commandLine(); }
void setCommandLineText(const std::string& text) { commandLine() = text; }

} // namespace copperkin
