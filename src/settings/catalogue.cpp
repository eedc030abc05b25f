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
using K = SettingKind;

constexpr std::array<SettingKey, 38> kCatalogue{{
    {"startup", &S::startup, "1", K::Flag},
    {"gaugeFunctions", &S::gaugeFunctions, "1", K::Flag},
    {"planetSelection", &S::planetSelection, "0", K::Index},
    {"enableTooltips", &S::enableTooltips, "1", K::Flag},
    {"enableBalloonTooltips", &S::enableBalloonTooltips, "1", K::Flag},
    {"showTaskbar", &S::showTaskbar, "0", K::NonZero},
    {"gaugeSize", &S::gaugeSize, "25", K::Percent},
    {"scrollWheelDirection", &S::scrollWheelDirection, "1", K::NonZero},
    {"aspectHidden", &S::aspectHidden, "0", K::Index},
    {"widgetPosition", &S::widgetPosition, "0", K::Flag},
    {"widgetLandscape", &S::widgetLandscape, "0", K::Flag},
    {"widgetPortrait", &S::widgetPortrait, "0", K::Flag},
    {"landscapeHoffset", &S::landscapeHoffset, nullptr, K::Number},
    {"landscapeYoffset", &S::landscapeYoffset, nullptr, K::Number},
    {"portraitHoffset", &S::portraitHoffset, nullptr, K::Number},
    {"portraitYoffset", &S::portraitYoffset, nullptr, K::Number},
    {"vLocationPercPrefValue", &S::vLocationPercPrefValue, nullptr, K::Percent},
    {"hLocationPercPrefValue", &S::hLocationPercPrefValue, nullptr, K::Percent},
    {"prefsFont", &S::prefsFont, "times new roman", K::Text},
    {"prefsFontSize", &S::prefsFontSize, "8", K::Number},
    {"prefsFontItalics", &S::prefsFontItalics, "false", K::Boolean},
    {"prefsFontColour", &S::prefsFontColour, "0", K::Number},
    {"enableSounds", &S::enableSounds, "1", K::Flag},
    {"debug", &S::debug, "0", K::Flag},
    {"dblClickCommand", &S::dblClickCommand, nullptr, K::Text},
    {"openFile", &S::openFile, nullptr, K::Text},
    {"defaultEditor", &S::defaultEditor, nullptr, K::Text},
    {"maximiseFormX", &S::maximiseFormX, nullptr, K::Number},
    {"maximiseFormY", &S::maximiseFormY, nullptr, K::Number},
    {"lastSelectedTab", &S::lastSelectedTab, "general", K::Text},
    {"skinTheme", &S::skinTheme, "dark", K::Text},
    {"windowLevel", &S::windowLevel, "1", K::Index},
    {"preventDragging", &S::preventDragging, "0", K::Flag}, // also read as non-zero: see flags.h
    {"opacity", &S::opacity, "100", K::Percent},
    {"widgetHidden", &S::widgetHidden, "0", K::Flag},
    {"hidingTime", &S::hidingTime, "0", K::Index},
    {"ignoreMouse", &S::ignoreMouse, "0", K::Flag},
    {"firstTimeRun", &S::firstTimeRun, "true", K::TrueText},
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
