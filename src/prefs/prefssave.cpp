// Save, Close and Help of the preferences window.
#include "prefs/planetprefs.h"

#include "coin/coin.h"
#include "core/paths.h"
#include "settings/flags.h"
#include "settings/storage.h"
#include "shell/links.h"
#include "state/globals.h"

namespace copperkin {

namespace {

// The keys Save writes, in the order it writes them.
constexpr std::string Settings::*kSavedKeys[] = {
    &Settings::enableTooltips,
    &Settings::enableBalloonTooltips,
    &Settings::showTaskbar,
    &Settings::gaugeSize,
    &Settings::scrollWheelDirection,
    &Settings::gaugeFunctions,
    &Settings::planetSelection,
    &Settings::aspectHidden,
    &Settings::widgetPosition,
    &Settings::widgetLandscape,
    &Settings::widgetPortrait,
    &Settings::landscapeHoffset,
    &Settings::landscapeYoffset,
    &Settings::portraitHoffset,
    &Settings::portraitYoffset,
    &Settings::prefsFont,
    &Settings::prefsFontSize,
    &Settings::prefsFontItalics,
    &Settings::prefsFontColour,
    &Settings::windowLevel,
    &Settings::preventDragging,
    &Settings::opacity,
    &Settings::widgetHidden,
    &Settings::hidingTime,
    &Settings::ignoreMouse,
    &Settings::startup,
    &Settings::enableSounds,
    &Settings::lastSelectedTab,
    &Settings::debug,
    &Settings::dblClickCommand,
    &Settings::openFile,
    &Settings::defaultEditor,
    &Settings::maximiseFormX,
    &Settings::maximiseFormY,
};

// The settings the controls go into, in the order Save copies them.
constexpr std::string Settings::*kCopiedSettings[] = {
    &Settings::enableTooltips,
    &Settings::enableBalloonTooltips,
    &Settings::showTaskbar,
    &Settings::gaugeSize,
    &Settings::scrollWheelDirection,
    &Settings::gaugeFunctions,
    &Settings::startup,
    &Settings::enableSounds,
    &Settings::debug,
    &Settings::dblClickCommand,
    &Settings::openFile,
    &Settings::defaultEditor,
    &Settings::aspectHidden,
    &Settings::widgetPosition,
    &Settings::widgetLandscape,
    &Settings::widgetPortrait,
    &Settings::landscapeHoffset,
    &Settings::landscapeYoffset,
    &Settings::portraitHoffset,
    &Settings::portraitYoffset,
    &Settings::prefsFont,
    &Settings::prefsFontSize,
    &Settings::windowLevel,
    &Settings::preventDragging,
    &Settings::opacity,
    &Settings::widgetHidden,
    &Settings::hidingTime,
    &Settings::ignoreMouse,
};

// The key's name as the catalogue spells it.
std::string keyName(std::string Settings::*member)
{
    for (const SettingKey& key : settingsCatalogue())
        if (key.member == member) return key.key;
    throw VbError::invalidProcedureCall();
}

// The executable's full path as the start-at-login entry holds it, in double quotes.
std::string startupCommand()
{
#ifdef _WIN32
    return "\"" + joinPath(programFolder(), "\\Copperkin.exe") + "\"";
#else
    // An installed program's files are not beside its command: the entry starts the command.
    return "\"" + programFile() + "\"";
#endif
}

} // namespace

void PlanetPrefs::copyControlsToSettings()
{
    GlobalState& g = globals();
    for (auto setting : kCopiedSettings) {
        const prefs::Binding* binding = prefs::findBinding(bindings, setting);
        if (!binding || binding->heldBack) continue;
        // While debugging is off the editor box shows an example, not the user's path.
        if (!binding->widget()->isEnabled() && setting == &Settings::defaultEditor) continue;
        g.*setting = binding->text();
    }
}

void PlanetPrefs::writeSettingsFile()
{
    const GlobalState& g = globals();
    if (!fFExists(g.settingsFile)) return;
    std::vector<IniChange> changes;
    for (auto setting : kSavedKeys) changes.push_back({keyName(setting), g.*setting});
    sPutINISettings(g.settingsSection, changes, g.settingsFile);
}

void PlanetPrefs::btnSave_Click()
{
    guarded({"btnSave_Click", "Form planetPrefs"}, [this] {
        copyControlsToSettings();
        const GlobalState& g = globals();
        savestring(platform::HKEY_CURRENT_USER_ROOT, platform::kRunSubKey, "CopperkinWidget",
                   isFlagSet(g.startup) ? startupCommand() : std::string());
        writeSettingsFile();
        setPrefsTooltips();
        adjustMainControls();
        activateWindow();
        btnSave->setEnabled(false);
    });
}

void PlanetPrefs::btnCancel_Click()
{
    guarded({"btnCancel_Click", "Form planetPrefs"}, [this] {
        btnSave->setEnabled(false);
        themeTimer->setEnabled(false);
        unloadPlanetPrefs();
    });
}

void PlanetPrefs::btnHelp_Click()
{
    guarded({"btnHelp_Click", "Form planetPrefs"}, [this] {
        openHelpFile(hWnd(), "%Err-I-ErrorNumber 11 - The help file - planet Help.html - is missing from the help "
                             "folder.");
    });
}

} // namespace copperkin
