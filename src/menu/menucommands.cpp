// The commands of the coin's right-click menu.
#include "menu/menuform.h"

#include "about/cwabout.h"
#include "about/helpform.h"
#include "core/vberror.h"
#include "lifecycle/lifecycle.h"
#include "platform/services.h"
#include "prefs/followsettings.h"
#include "prefs/prefsposition.h"
#include "settings/flags.h"
#include "settings/storage.h"
#include "shell/links.h"
#include "shell/sounds.h"
#include "state/globals.h"
#include "state/settings_io.h"
#include "widget/cwplanet.h"
#include "widget/frmtimer.h"

namespace copperkin {
namespace {

constexpr const char* kForm = "Form menuForm";
constexpr const char* kFormLower = "form menuForm";
constexpr const char* kConfirmationCaption = "planet Widget Confirmation Message";
constexpr const char* kNoWorkingFolder = " It doesn't seem to have a valid working directory set.";

cwPlanet& planet()
{
    cwPlanet* widget = globals().planetWidget;
    if (!widget) throw VbError::objectNotSet();
    return *widget;
}

// Opens a folder or the editor's file when it exists, reporting a failed open.
void openExisting(const std::string& target, bool exists, platform::WindowHandle owner, const char* failedText,
                  const std::string& missingText)
{
    if (!exists) {
        platform::messageBox(missingText, platform::MsgStyle::Exclamation, kConfirmationCaption);
        return;
    }
    platform::shellExecute({owner, "open", target, "", "", 1}, [failedText](int result) {
        if (result <= 32) platform::messageBox(failedText, platform::MsgStyle::OkOnly, kAppTitle);
    });
}

} // namespace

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

void MenuForm::mnuLatest_Click()
{
    guarded({"mnuLatest_Click", kFormLower}, [this] {
        confirmAndOpenLink("Download latest version of the program from github - this button opens a browser window "
                           "and connects to the widget download page where you can check and download the latest "
                           "SETUP.EXE file). Proceed?",
                           links::kLatestRelease, hWnd());
    });
}

void MenuForm::mnuSupport_Click()
{
    guarded({"mnuSupport_Click", kFormLower}, [this] { mnuSupport_ClickEvent(hWnd()); });
}

void MenuForm::mnuFacebook_Click()
{
    guarded({"mnuFacebook_Click", kFormLower}, [this] {
        confirmAndOpenLink("Visiting the Facebook chat page - this button opens a browser window and connects to our "
                           "Facebook chat page. Proceed?",
                           links::kChat, hWnd());
    });
}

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
    guarded({"menuRestart_Click", kForm}, [] { reloadWidget(); });
}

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
        mnuSwitchOff->setChecked(true);
        mnuTurnFunctionsOn->setChecked(false);
        globals().gaugeFunctions = "0";
        writeSetting("gaugeFunctions", globals().gaugeFunctions);
        showSettingInPrefs(&Settings::gaugeFunctions);
    });
}

void MenuForm::mnuTurnFunctionsOn_Click()
{
    guarded({"mnuTurnFunctionsOn_Click", kForm}, [this] {
        playWidgetSound("ting.wav");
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
        if (lockCommandUnlocks(g.preventDragging)) {
            mnuLockWidget->setChecked(false);
            g.preventDragging = "0";
            planet().setLocked(false);
        } else {
            mnuLockWidget->setChecked(true);
            planet().setLocked(true);
            g.preventDragging = "1";
        }
        writeSetting("preventDragging", g.preventDragging);
        showSettingInPrefs(&Settings::preventDragging);
    });
}

void MenuForm::mnuHideWidget_Click()
{
    guarded({"mnuHideWidget_Click", kForm}, [] {
        planet().setHidden(true);
        frmTimer().revealWidgetTimer->setEnabled(true);
        globals().widgetHidden = "1";
        writeSetting("widgetHidden", globals().widgetHidden);
        showSettingInPrefs(&Settings::widgetHidden);
    });
}

void MenuForm::mnuQuit_Click()
{
    guarded({"mnuQuit_Click", kForm}, [] { Form_Unload(); });
}

} // namespace copperkin
