#pragma once
// Every key of the settings file, held as text in a member named exactly like the
// key, with the two routines that load them: readSettingsFile copies the file's
// values in, validateInputs gives every empty setting its default.
#include <span>
#include <string>

namespace copperkin {

struct Settings {
    std::string startup;
    std::string gaugeFunctions;
    std::string planetSelection;
    std::string enableTooltips;
    std::string enableBalloonTooltips;
    std::string showTaskbar;
    std::string gaugeSize;
    std::string scrollWheelDirection;
    std::string aspectHidden;
    std::string widgetPosition;
    std::string widgetLandscape;
    std::string widgetPortrait;
    std::string landscapeHoffset;
    std::string landscapeYoffset;
    std::string portraitHoffset;
    std::string portraitYoffset;
    std::string vLocationPercPrefValue;
    std::string hLocationPercPrefValue;
    std::string prefsFont;
    std::string prefsFontSize;
    std::string prefsFontItalics;
    std::string prefsFontColour;
    std::string enableSounds;
    std::string debug;
    std::string dblClickCommand;
    std::string openFile;
    std::string defaultEditor;
    std::string maximiseFormX;
    std::string maximiseFormY;
    std::string lastSelectedTab;
    std::string skinTheme;
    std::string windowLevel;
    std::string preventDragging;
    std::string opacity;
    std::string widgetHidden;
    std::string hidingTime;
    std::string ignoreMouse;
    std::string firstTimeRun;
    // Not read at start-up: the unhide request and the preferences window's position.
    std::string unhide;
    std::string formXPos;
    std::string formYPos;
};

// The kind of value a key holds, and so how it is read (settings/flags.h).
enum class SettingKind {
    Flag,     // "1" is on, anything else off: isFlagSet
    NonZero,  // "0" is off, anything else on: isNonZero
    TrueText, // "true" or "false": isTrue
    Boolean,  // "true" or "false" in any case, or a number: booleanFromText
    Index,    // chooses an entry by its number: isIndex, or Val for a level
    Percent,  // a number of percent, read with Val
    Number,   // a position, size or colour, read with Val
    Text,     // used as it is written
};

// One key of the catalogue: its name in the file, its member, its default
// (nullptr: the setting has none and stays empty), and the kind of value it holds.
struct SettingKey {
    const char* key;
    std::string Settings::*member;
    const char* defaultValue;
    SettingKind kind;
};

// The keys readSettingsFile reads, in the order it reads them.
std::span<const SettingKey> settingsCatalogue();

// Reads every catalogue key from the file; widgetHidden is set to "0" whatever the file holds.
void readSettingsFile(Settings& settings, const std::string& section, const std::string& file);

// Gives each empty setting its default; present values are kept even when invalid.
void validateInputs(Settings& settings);

} // namespace copperkin
