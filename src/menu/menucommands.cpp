// The commands of the coin's right-click menu.
#include "menu/menuform.h"

#include "about/cwabout.h"
#include "about/helpform.h"
#include "coin/coin.h"
#include "core/vberror.h"
#include "platform/services.h"
#include "prefs/followsettings.h"
#include "prefs/prefsposition.h"
#include "settings/flags.h"
#include "settings/storage.h"
#include "shell/links.h"
#include "shell/sounds.h"
#include "state/globals.h"
#include "state/settings_io.h"

#include <utility>

namespace copperkin {
namespace {

constexpr const char* kForm = "Form menuForm";
constexpr const char* kFormLower = "form menuForm";
constexpr const char* kConfirmationCaption = "planet Widget Confirmation Message";
constexpr const char* kNoWorkingFolder = " It doesn't seem to have a valid working directory set.";

// Built on the first call and kept until the process exits, so setMenuEvents can run before or
// after the menu's form is made. Until it has run, both callbacks are empty.
MenuEvents& menuEvents()
{
    static MenuEvents events;
    return events;
}

// Opens a folder or the editor's file when it exists, reporting a failed open.
void openExisting(const std::string& target, bool exists, platform::WindowHandle owner, const char* failedText,
                  const std::string& missingText)
{
    // The caller does the test, with fDirExists for a folder and fFExists for a file, so one
    // routine serves both.
    if (!exists) {
        platform::messageBox(missingText, platform::MsgStyle::Exclamation, kConfirmationCaption);
        return;
    }
    // The callback captures failedText as a bare pointer, not a copy of the text, so a caller must
    // pass a string that outlives the callback, as the literals below do. Results up to 32 are
    // failures by the ShellExecute convention: 2 brings up the message box, 33 does not.
    platform::shellExecute({owner, "open", target, "", "", 1}, [failedText](int result) {
        if (result <= 32) platform::messageBox(failedText, platform::MsgStyle::OkOnly, kAppTitle);
    });
}

} // namespace

// Replaces both callbacks together: one left empty in the new value is empty from then on,
// whatever was set before.
void setMenuEvents(MenuEvents events) { menuEvents() = std::move(events); }

void MenuForm::mnuAbout_Click()
{
    guarded({"mnuAbout_Click", kFormLower}, [] { aboutClickEvent(); });
}

void MenuForm::mnuProgramPreferences_Click()
{
    guarded({"mnuProgramPreferences_Click", kForm}, [] { makeProgramPreferencesAvailable(); });
}

void MenuForm::mnuCoffee_Click() { mnuCoffee_ClickEvent(hWnd()); }

void MenuForm::mnuHelpSplash_Click()
{
    guarded({"mnuHelpPdf_Click", kForm}, [] {
        playWidgetSound("till.wav");
        showHelpFormCentred();
    });
}

void MenuForm::mnuWidgets_Click()
{
    guarded({"mnuWidgets_Click", kFormLower}, [this] {
        confirmAndOpenLink(" This button opens a browser window and connects to the Vuzevedar widgets page on my site. "
                           "Do you wish to proceed?",
                           links::kWidgetGallery, hWnd());
    });
}

void MenuForm::mnuLatest_Click() { mnuLatest_ClickEvent(hWnd()); }

void MenuForm::mnuSupport_Click()
{
    guarded({"mnuSupport_Click", kFormLower}, [this] { mnuSupport_ClickEvent(hWnd()); });
}

void MenuForm::mnuFacebook_Click() { mnuFacebook_ClickEvent(hWnd()); }

void MenuForm::mnuHelpHTM_Click()
{
    guarded({"mnuHelpHTM_Click", kForm},
            [this] { openHelpFile(hWnd(), "The help file - planet.html.html- is missing from the help folder."); });
}

void MenuForm::mnuAppFolder_Click()
{
    guarded({"mnuAppFolder_Click", kForm}, [this] {
        const std::string& folder = programFolder();
        openExisting(folder, fDirExists(folder), hWnd(), "Attempt to open folder failed.",
                     "Having a bit of a problem opening a folder for this widget - " + folder + kNoWorkingFolder);
    });
}

void MenuForm::menuRestart_Click()
{
    guarded({"menuRestart_Click", kForm}, [] {
        // Calling an empty std::function throws std::bad_function_call, so with no callback set
        // the command does nothing.
        if (menuEvents().reloadAskedFor) menuEvents().reloadAskedFor();
    });
}

// followSettings shows this row only when the debug flag is set and an editor is named. Whether
// the editor's file exists is tested here, at the click.
void MenuForm::mnuEditWidget_Click()
{
    guarded({"mnuEditWidget_Click", kForm}, [this] {
        const std::string& editor = globals().defaultEditor;
        openExisting(editor, fFExists(editor), hWnd(), "Attempt to open the IDE for this widget failed.",
                     "Having a bit of a problem opening an IDE for this widgt - " + editor + kNoWorkingFolder);
    });
}

void MenuForm::mnuSwitchOff_Click()
{
    guarded({"mnuSwitchOff_Click", kForm}, [this] {
        // Both marks are set outright, because Qt flips a checkable row before it sends triggered:
        // a click on the row already checked would otherwise leave neither checked.
        mnuSwitchOff->setChecked(true);
        mnuTurnFunctionsOn->setChecked(false);
        // The running state changes first and the stored value is written from it, so both hold
        // the same text. The preferences are told last, when the new value is in place.
        globals().gaugeFunctions = "0";
        writeSetting("gaugeFunctions", globals().gaugeFunctions);
        showSettingInPrefs(&Settings::gaugeFunctions);
    });
}

void MenuForm::mnuTurnFunctionsOn_Click()
{
    guarded({"mnuTurnFunctionsOn_Click", kForm}, [this] {
        playWidgetSound("ting.wav");
        // The mirror of mnuSwitchOff_Click: one of the two rows is marked and the other clear, the
        // same pairing followSettings makes when the menu opens.
        mnuSwitchOff->setChecked(false);
        mnuTurnFunctionsOn->setChecked(true);
        globals().gaugeFunctions = "1";
        writeSetting("gaugeFunctions", globals().gaugeFunctions);
        showSettingInPrefs(&Settings::gaugeFunctions);
    });
}

void MenuForm::mnuLockWidget_Click()
{
    guarded({"mnuLockWidget_Click_Error", kForm}, [this] {
        GlobalState& g = globals();
        playWidgetSound("lock.wav");
        // Worked out from the preventDragging setting, not from the row's check mark, which Qt has
        // already flipped by now. It is read before lockCoin runs: if lockCommandUnlocks gives
        // true, locked is false, the mark is cleared and the coin is unlocked.
        const bool locked = !lockCommandUnlocks(g.preventDragging);
        mnuLockWidget->setChecked(locked);
        lockCoin(locked, Store::Now);
        showSettingInPrefs(&Settings::preventDragging);
    });
}

void MenuForm::mnuHideWidget_Click()
{
    guarded({"mnuHideWidget_Click", kForm}, [] {
        hideCoinForAWhile(true);
        showSettingInPrefs(&Settings::widgetHidden);
    });
}

void MenuForm::mnuQuit_Click()
{
    guarded({"mnuQuit_Click", kForm}, [] {
        // The close itself is left to the callback; nothing is saved or taken down here. As with
        // the reload, an empty callback is passed over.
        if (menuEvents().closeAskedFor) menuEvents().closeAskedFor();
    });
}

} // namespace copperkin
