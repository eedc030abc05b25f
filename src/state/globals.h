#pragma once
// The program-wide state: every setting as text named by its key, where the
// settings live, the screen measurements, the counters, the program folder and the
// command line: settings and facts, no windows. Plain C++: every layer above may use it.
#include "platform/services.h"
#include "settings/catalogue.h"
#include "settings/storage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace copperkin {

struct ScreenMeasurements {
    std::int32_t screenWidthTwips = 0;
    std::int32_t screenHeightTwips = 0;
    std::int32_t screenHeightPixels = 0;
    std::int32_t screenWidthPixels = 0;
    std::int32_t oldScreenHeightPixels = 0;
    std::int32_t oldScreenWidthPixels = 0;
    std::int32_t screenTwipsPerPixelX = 0;
    std::int32_t screenTwipsPerPixelY = 0;
    // The primary monitor's origin on the desktop, which other monitors may lie
    // left of or above.
    std::int32_t screenLeftPixels = 0;
    std::int32_t screenTopPixels = 0;
    // Every monitor at the last comparison: a monitor that goes or moves places the coin again.
    std::vector<platform::ScreenArea> oldMonitors;
};

struct GlobalState : Settings, SettingsLocation, ScreenMeasurements {
    std::int16_t revealCounter = 0;
    std::int16_t minutesToHide = 0;
    std::int32_t lastButtonFaceColour = 0;
    bool shiftKeyHeld = false;
    std::string screenOrientation;
};

GlobalState& globals();

// Resets everything to its start-up value.
void initialiseGlobalVars();

// The folder holding the program's pictures, sounds and help: the executable's own,
// or the installed share/copperkin (tests may point it elsewhere).
const std::string& programFolder();
void setProgramFolder(const std::string& folder);

// The running executable's path, which the start-at-login entry starts.
const std::string& programFile();
void setProgramFile(const std::string& file);

// The command-line argument text, without the program path.
const std::string& commandLineText();
void setCommandLineText(const std::string& text);

} // namespace copperkin
