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
    for (const SettingRow* row : settingsInOrder(&SettingRow::copy)) {
        const auto setting = row->member;
        const prefs::Binding* control = binding(setting);
        if (!control || control->heldBack) continue;
        // While debugging is off the editor box shows an example, not the user's path.
        if (!control->widget()->isEnabled() && setting == &Settings::defaultEditor) continue;
        g.*setting = control->text();
    }
}

void PlanetPrefs::writeSettingsFile()
{
    const GlobalState& g = globals();
    if (!fFExists(g.settingsFile)) return;
    std::vector<IniChange> changes;
    for (const SettingRow* row : settingsInOrder(&SettingRow::save)) changes.push_back({row->key, g.*row->member});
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
