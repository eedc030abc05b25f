/*
 * Runs the start-up sequence, both at process start and again at each reload. Main stores the
 * command line, then main_routine resets the state, loads the settings, builds the coin, About and
 * menu forms, acts on the command line and enters the message loop. The order matters: the reset
 * clears what the settings steps fill in, and the forms are built after the settings are read.
 * Steps share their results through globals() and the stored command line text.
 */
#include "startup/modmain.h"

#include "about/cwabout.h"
#include "coin/coin.h"
#include "core/freememory.h"
#include "core/paths.h"
#include "core/vberror.h"
#include "menu/menuform.h"
#include "prefs/followsettings.h"
#include "prefs/planetprefs.h"
#include "prefs/prefsposition.h"
#include "settings/catalogue.h"
#include "settings/flags.h"
#include "startup/lifecycle.h"
#include "state/globals.h"
#include "state/settings_io.h"
#include "toolkit/entry.h"

#include <QString>
#include <QTimer>

#include <array>
#include <utility>

namespace copperkin {
namespace {

// Long enough for the coin's first paint, which decodes its picture, to be over.
constexpr int kSettledMs = 1000;

// The coin and the menu sit below the windows and the start-up they ask things of.
void handEventsDown()
{
    // The menu form is looked up at the moment of the click, because it is loaded later in the
    // start-up and is taken down by a reload.
    setCoinEvents({
        .menuAskedFor = [](QPoint at) { menuForm().popupMainMenu(at); },
        .reloadAskedFor = reloadWidget,
        .closeAskedFor = Form_Unload,
        .preferencesAskedFor = makeProgramPreferencesAvailable,
        .settingChanged = showSettingInPrefs,
        .positionSavesHeld = planetPrefsIsVisible,
    });
    setMenuEvents({.reloadAskedFor = reloadWidget, .closeAskedFor = Form_Unload});
}

} // namespace

// The text is stored rather than passed on, since a reload calls main_routine without arguments.
void Main(const std::string& arguments)
{
    guarded({"Main", "Module modMain"}, [&] {
        setCommandLineText(arguments);
        main_routine();
    });
}

void main_routine()
{
    guarded({"main_routine", "Module modMain"}, [] {
        // A copy, because handlePreferencesMode clears the stored text while this sequence is
        // still running.
        const std::string arguments = commandLineText();
        handEventsDown();
        initialiseGlobalVars();
        addImagesToImageList();
        GlobalState& g = globals();
        // Has to follow the reset, which empties the settings location, and come before the read,
        // which uses it.
        getToolSettingsFile(g);
        readSettingsFile(g, g.settingsSection, g.settingsFile);
        createFormOnCurrentDisplay();
        makeVisibleFormElements();
        loadMenuForm();
        determineScreenDimensions();
        adjustMainControls();
        mainScreen();
        handleUnhideMode(arguments);
        // Once the end has begun nothing more may open; an ender that returns brings control back
        // here.
        if (processEnding()) return;
        // Must come before checkFirstTime, which turns the flag to "false".
        if (isTrue(g.firstTimeRun)) makeProgramPreferencesAvailable();
        handlePreferencesMode(arguments);
        checkFirstTime();
        configureTimers();
        loadPlanetPrefsHidden();
        QTimer::singleShot(kSettledMs, [] { returnFreedMemory(); });

        toolkit::FormFactory& forms = Cairo()->widgetForms();
        // A reload is run from inside the running loop, so the state is not 0 and the sequence
        // simply returns to that loop instead of nesting a second one.
        if (forms.messageLoopState() == 0) forms.runMessageLoop();
    });
}

void createFormOnCurrentDisplay()
{
    guarded({"createFormOnCurrentDisplay", "Module modMain"}, [] {
        // The primary display is listed first, so front() places the coin there. With no display
        // the list is empty and front() would be undefined, hence the throw.
        const std::vector<QPoint> displays = New_c()->displays();
        if (displays.empty()) throw VbError::subscriptOutOfRange();
        const QString caption = QStringLiteral("planet Widget");
        createCoinForm(displays.front().x(), displays.front().y(), caption);
        createAboutCard(caption);
    });
}

// Pictures are registered by key from paths under the program folder, which therefore has to be
// set before the start-up runs. A reload adds the same keys again.
void addImagesToImageList()
{
    guarded({"addImagesToImageList", "Module modMain"}, [] {
        static constexpr std::array<std::pair<const char*, const char*>, 2> kImages{{
            {"about", "\\Resources\\images\\about.png"},
            {"planet", "\\Resources\\images\\Copperkin.png"},
        }};
        toolkit::Root* root = Cairo();
        if (!root) throw VbError::objectNotSet();
        for (const auto& [key, file] : kImages)
            root->imageList().add(QString::fromUtf8(key), QString::fromStdString(resolvePath(programFolder(), file)));
    });
}

// Changes the flag in memory as well as in the file, so that the running copy and the next start
// agree that the first run is over.
void checkFirstTime()
{
    guarded({"checkFirstTime", "Module modMain"}, [] {
        GlobalState& g = globals();
        if (!isTrue(g.firstTimeRun)) return;
        g.firstTimeRun = "false";
        writeSetting("firstTimeRun", g.firstTimeRun);
    });
}

void handlePreferencesMode(const std::string& arguments)
{
    if (arguments != "preferences") return;
    // Once: a reload runs the start-up again with the same command line.
    setCommandLineText({});
    makeProgramPreferencesAvailable();
}

// Leaves the request in the settings file for the running copy, then shuts this one down.
void handleUnhideMode(const std::string& arguments)
{
    constexpr ErrorSite site{"handleUnhideMode", "Module modMain"};
    if (arguments != "unhide") return;
    GlobalState& g = globals();
    // Guarded apart from the shutdown, so a failed write does not keep this extra copy alive.
    guarded(site, [&] {
        g.unhide = "true";
        writeSetting("unhide", g.unhide);
    });
    guarded(site, [] { Form_Unload(); });
    endProcess(); // ends the process when the shutdown could not
}

} // namespace copperkin
