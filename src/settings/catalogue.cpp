#include "settings/catalogue.h"

#include "core/sharedfile.h"
#include "core/vberror.h"
#include "settings/inifile.h"
#include "settings/storage.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace copperkin {
namespace {

using S = Settings;

constexpr std::array<SettingKey, 38> kCatalogue{{
    {"startup", &S::startup, "1"},
    {"gaugeFunctions", &S::gaugeFunctions, "1"},
    {"planetSelection", &S::planetSelection, "0"},
    {"enableTooltips", &S::enableTooltips, "1"},
    {"enableBalloonTooltips", &S::enableBalloonTooltips, "1"},
    {"showTaskbar", &S::showTaskbar, "0"},
    {"gaugeSize", &S::gaugeSize, "25"},
    {"scrollWheelDirection", &S::scrollWheelDirection, "1"},
    {"aspectHidden", &S::aspectHidden, "0"},
    {"widgetPosition", &S::widgetPosition, "0"},
    {"widgetLandscape", &S::widgetLandscape, "0"},
    {"widgetPortrait", &S::widgetPortrait, "0"},
    {"landscapeHoffset", &S::landscapeHoffset, nullptr},
    {"landscapeYoffset", &S::landscapeYoffset, nullptr},
    {"portraitHoffset", &S::portraitHoffset, nullptr},
    {"portraitYoffset", &S::portraitYoffset, nullptr},
    {"vLocationPercPrefValue", &S::vLocationPercPrefValue, nullptr},
    {"hLocationPercPrefValue", &S::hLocationPercPrefValue, nullptr},
    {"prefsFont", &S::prefsFont, "times new roman"},
    {"prefsFontSize", &S::prefsFontSize, "8"},
    {"prefsFontItalics", &S::prefsFontItalics, "false"},
    {"prefsFontColour", &S::prefsFontColour, "0"},
    {"enableSounds", &S::enableSounds, "1"},
    {"debug", &S::debug, "0"},
    {"dblClickCommand", &S::dblClickCommand, nullptr},
    {"openFile", &S::openFile, nullptr},
    {"defaultEditor", &S::defaultEditor, nullptr},
    {"maximiseFormX", &S::maximiseFormX, nullptr},
    {"maximiseFormY", &S::maximiseFormY, nullptr},
    {"lastSelectedTab", &S::lastSelectedTab, "general"},
    {"skinTheme", &S::skinTheme, "dark"},
    {"windowLevel", &S::windowLevel, "1"},
    {"preventDragging", &S::preventDragging, "0"},
    {"opacity", &S::opacity, "100"},
    {"widgetHidden", &S::widgetHidden, "0"},
    {"hidingTime", &S::hidingTime, "0"},
    {"ignoreMouse", &S::ignoreMouse, "0"},
    {"firstTimeRun", &S::firstTimeRun, "true"},
}};

// The order in which validateInputs visits the keys that have a default.
constexpr std::array<std::string_view, 27> kValidationOrder{"gaugeFunctions",
                                                            "planetSelection",
                                                            "startup",
                                                            "enableTooltips",
                                                            "enableBalloonTooltips",
                                                            "showTaskbar",
                                                            "gaugeSize",
                                                            "scrollWheelDirection",
                                                            "prefsFont",
                                                            "prefsFontSize",
                                                            "prefsFontItalics",
                                                            "prefsFontColour",
                                                            "enableSounds",
                                                            "aspectHidden",
                                                            "widgetPosition",
                                                            "widgetLandscape",
                                                            "widgetPortrait",
                                                            "debug",
                                                            "preventDragging",
                                                            "windowLevel",
                                                            "opacity",
                                                            "widgetHidden",
                                                            "hidingTime",
                                                            "ignoreMouse",
                                                            "firstTimeRun",
                                                            "lastSelectedTab",
                                                            "skinTheme"};

const SettingKey& entry(std::string_view key)
{
    const auto found =
        std::find_if(kCatalogue.begin(), kCatalogue.end(), [&](const SettingKey& k) { return k.key == key; });
    if (found == kCatalogue.end()) throw VbError::subscriptOutOfRange();
    return *found;
}

} // namespace

std::span<const SettingKey> settingsCatalogue() { return kCatalogue; }

void readSettingsFile(Settings& settings, const std::string& section, const std::string& file)
{
    guarded({"readSettingsFile", "Module common2"}, [&] {
        if (!fFExists(file)) return;
        // The file is read once for all keys; an unreadable one reads as empty.
        std::string content;
        if (!readSharedFile(file, content)) content.clear();
        for (const SettingKey& k : kCatalogue)
            settings.*k.member = (k.member == &S::widgetHidden) ? "0" : ini::readValue(content, section, k.key);
    });
}

void validateInputs(Settings& settings)
{
    guarded({"validateInputs", "form modMain"}, [&] {
        for (std::string_view key : kValidationOrder) {
            const SettingKey& k = entry(key);
            if ((settings.*k.member).empty()) settings.*k.member = k.defaultValue;
        }
    });
}

} // namespace copperkin
