// The preferences window's ordinary tooltips, its own and its panels', switched on and off as a whole.
#include "prefs/planetprefs.h"

#include "settings/flags.h"
#include "state/globals.h"

namespace copperkin {

// Puts the tooltip texts on the window's own controls and passes the same on or off to each panel.
// btnSave_Click calls this after copying the controls to the settings, so a changed enableTooltips
// takes effect on saving. The tab frames copy their descriptions from the icons last, once
// showTooltips has dealt with the icons.
void PlanetPrefs::setPrefsTooltips()
{
    guarded({"setPrefsTooltips", "Form planetPrefs"}, [this] {
        // The table takes the tab icons, the buttons and the check box as they are now, so they
        // must exist before the first call. The Window tab's caption is the one entry marked
        // keptWhenOff.
        const prefs::Tooltip tips[] = {
            {tab("general").icon, QStringLiteral("Opens the general tab")},
            {tab("config").icon, QStringLiteral("Opens the configuration tab")},
            {tab("position").icon, QStringLiteral("Opens the Position tab")},
            {tab("development").icon, QStringLiteral("Opens the Development tab")},
            {tab("fonts").icon, QStringLiteral("Opens the Fonts tab")},
            {tab("sounds").icon, QStringLiteral("Opens the Sounds tab")},
            {tab("window").icon, QStringLiteral("Opens the Window tab")},
            {tab("window").caption, QStringLiteral("Opens the Window tab"), /*keptWhenOff=*/true},
            {tab("about").icon, QStringLiteral("Opens the About tab")},
            {btnSave, QStringLiteral("Save the changes you have made to the preferences")},
            {btnHelp, QStringLiteral("Open the help utility")},
            {btnCancel, QStringLiteral("Close the utility")},
            {chkEnableResizing, QStringLiteral("Provides an alternative method of supporting high DPI screens.")},
        };
        const bool on = isFlagSet(globals().enableTooltips);
        prefs::showTooltips(tips, on);
        for (const prefs::Panel* panel : panels()) panel->showTooltips(on);
        // A screen reader meets the tab, not its icon.
        for (const prefs::Tab& t : tabs) t.frame->setAccessibleDescription(t.icon->accessibleDescription());
    });
}

} // namespace copperkin
