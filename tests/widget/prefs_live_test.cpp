// The controls that act at once, the controls that enable and disable others,
// the buttons, and the window's own right-click menu.
#include "prefs_fixture.h"

#include "coin/cwplanet.h"
#include "coin/frmtimer.h"
#include "menu/menuform.h"
#include "prefs/prefsposition.h"
#include "state/globals.h"
#include "toolkit/form.h"
#include "toolkit/widgetbase.h"

#include <QTest>

#include <filesystem>

using namespace copperkin;
using copperkin::testing::PrefsFixture;

namespace {

using PrefsLive = PrefsFixture;

// Moves the sliders without saving and checks three places separately: the coin, the settings in
// memory and the file. Opacity reaches the first two at once, size only the coin.
TEST_F(PrefsLive, SlidersActOnTheCoinAtOnce)
{
    startWith({{"gaugeSize", "100"}, {"opacity", "100"}});
    // Save is switched off first because loading the window can leave it enabled; only then does
    // the later check show that the slider enabled it.
    prefs().btnSave->setEnabled(false);
    prefs().config->sliGaugeSize->setValue(50);
    EXPECT_DOUBLE_EQ(planet().Zoom(), 0.5);
    // The zoom is not simply the slider's value over 100: 50 gives 0.5, but 220 gives 1.2.
    prefs().config->sliGaugeSize->setValue(220);
    EXPECT_DOUBLE_EQ(planet().Zoom(), 1.2);
    EXPECT_TRUE(prefs().btnSave->isEnabled());

    prefs().window->sliOpacity->setValue(20);
    EXPECT_DOUBLE_EQ(planet().opacity(), 0.2);
    EXPECT_EQ(globals().opacity, "20");
    EXPECT_EQ(fileSetting("opacity"), "100") << "the file changes at Save";
    // Unlike opacity, the size in memory keeps its stored value of 100 although the coin has
    // already been resized twice.
    EXPECT_EQ(globals().gaugeSize, "100");
}

// Locking copies the coin's place into the landscape boxes and unlocking clears them. The portrait
// boxes hold 21 and 22 throughout, which would show a handler that touched both pairs.
TEST_F(PrefsLive, LockFillsAndEmptiesTheCurrentOrientationsBoxesOnly)
{
    startWith({{"preventDragging", "0"}, {"portraitHoffset", "21"}, {"portraitYoffset", "22"}});
    // Gives the coin a known place before it is locked: left 300 goes to the horizontal box and
    // top 200 to the vertical one.
    form().moveTo(300, 200);
    prefs::PositionPanel& panel = *prefs().position;
    panel.chkPreventDragging->setValue(1);
    EXPECT_TRUE(planet().Locked());
    EXPECT_EQ(globals().preventDragging, "1");
    EXPECT_EQ(panel.txtLandscapeHoffset->Text(), "300");
    EXPECT_EQ(panel.txtLandscapeVoffset->Text(), "200");

    panel.chkPreventDragging->setValue(0);
    EXPECT_FALSE(planet().Locked());
    EXPECT_EQ(globals().preventDragging, "0");
    EXPECT_EQ(panel.txtLandscapeHoffset->Text(), "");
    EXPECT_EQ(panel.txtLandscapeVoffset->Text(), "");
    EXPECT_EQ(panel.txtPortraitHoffset->Text(), "21");
    EXPECT_EQ(panel.txtPortraitYoffset->Text(), "22");
}

// Hiding does not wait for Save: the coin, the timer that brings it back and the file all change
// with the box, in both directions.
TEST_F(PrefsLive, HidingIsWrittenAtOnceAndTheRevealTimerRuns)
{
    startWith({});
    prefs().window->chkWidgetHidden->setValue(1);
    EXPECT_TRUE(planet().Hidden());
    EXPECT_TRUE(frmTimer().revealWidgetTimer->enabled());
    EXPECT_EQ(fileSetting("widgetHidden"), "1");

    prefs().window->chkWidgetHidden->setValue(0);
    EXPECT_FALSE(planet().Hidden());
    EXPECT_FALSE(frmTimer().revealWidgetTimer->enabled());
    EXPECT_EQ(fileSetting("widgetHidden"), "0");
}

TEST_F(PrefsLive, AspectListHidesTheCoinInTheChosenOrientationOnly)
{
    startWith({});
    // The expected results below hold for landscape only; in portrait they would differ, so the
    // test stops here if the orientation is another.
    ASSERT_EQ(globals().screenOrientation, "landscape");
    const struct {
        int entry;
        // Entry 2 is the one that hides a landscape coin, while 0 and 1 show it. The order goes
        // from 2 both to 0 and to 1, so each of them is seen bringing a hidden coin back.
        bool hidden;
    } cases[] = {{2, true}, {0, false}, {1, false}, {2, true}, {1, false}};
    for (const auto& c : cases) {
        prefs().position->cmbAspectHidden->setListIndex(c.entry);
        EXPECT_EQ(planet().Hidden(), c.hidden) << c.entry;
    }
    // "none" shows a coin hidden by the Hiding box too.
    prefs().window->chkWidgetHidden->setValue(1);
    // The loop ended on entry 1, so picking 0 is a real change of the list and its handler has
    // something to react to.
    prefs().position->cmbAspectHidden->setListIndex(0);
    EXPECT_FALSE(planet().Hidden());
}

TEST_F(PrefsLive, ListsEnableAndDisableTheirDependants)
{
    startWith({{"widgetLandscape", "1"}, {"defaultEditor", "/home/ann/copperkin.vbp"}, {"debug", "1"}});
    prefs::PositionPanel& position = *prefs().position;
    // Entry 1 turns off both placement lists and all four offset boxes, since they apply only to
    // locked placement.
    position.cmbWidgetPosition->setListIndex(1);
    for (QWidget* control : std::initializer_list<QWidget*>{position.cmbWidgetLandscape, position.cmbWidgetPortrait,
                                                            position.txtLandscapeHoffset, position.txtLandscapeVoffset,
                                                            position.txtPortraitHoffset, position.txtPortraitYoffset})
        EXPECT_FALSE(control->isEnabled());
    // The stored placement is 1, but the user's choice in the other list resets this one to 0.
    // Going back to entry 0 enables it again without restoring the 1, as the later check shows.
    EXPECT_EQ(position.cmbWidgetLandscape->ListIndex(), 0);
    position.cmbWidgetPosition->setListIndex(0);
    EXPECT_TRUE(position.cmbWidgetLandscape->isEnabled());
    EXPECT_TRUE(position.txtPortraitYoffset->isEnabled());
    EXPECT_EQ(position.cmbWidgetLandscape->ListIndex(), 0);

    prefs::DevelopmentPanel& development = *prefs().development;
    // Entry 0 switches debugging off. The editor box then shows a fixed example and is disabled
    // together with its label, button and note.
    development.cmbDebug->setListIndex(0);
    EXPECT_EQ(development.txtDefaultEditor->Text(), prefs::DevelopmentPanel::kEditorExample);
    for (QWidget* control :
         std::initializer_list<QWidget*>{development.txtDefaultEditor, development.lblDefaultEditor,
                                         development.btnDefaultEditor, development.lblDevelopmentNote})
        EXPECT_FALSE(control->isEnabled());
    // Saving now keeps the stored path, not the example the box shows.
    prefs().btnSave_Click();
    EXPECT_EQ(fileSetting("defaultEditor"), "/home/ann/copperkin.vbp");
    EXPECT_EQ(fileSetting("debug"), "0");

    // The stored path has to come back into the box when debugging is switched on again, even
    // after a Save made while the example was showing.
    development.cmbDebug->setListIndex(1);
    EXPECT_EQ(development.txtDefaultEditor->Text(), "/home/ann/copperkin.vbp");
    EXPECT_TRUE(development.btnDefaultEditor->isEnabled());
}

// Clicks the same button three times: the file dialog is cancelled, then a missing file is chosen
// and its creation refused, then it is chosen again and created.
TEST_F(PrefsLive, FileButtonsOfferToCreateAMissingFile)
{
    startWith({{"openFile", "/nowhere/old.txt"}});
    // Lies in the test's own home folder, so the file can be created without touching anything
    // else.
    const std::string chosen = home.path() + "/new.txt";
    prefs::TextBox& box = *prefs().development->txtOpenFile;

    // Cancelled: the box keeps its text and nothing is asked.
    prefs().development->btnOpenFile_Click();
    EXPECT_EQ(box.Text(), "/nowhere/old.txt");
    EXPECT_TRUE(messages().empty());

    // Both queues are used in order, one entry per click: the first click takes the path and No,
    // the second takes the same path and Yes.
    platform.fileDialogs->answers = {chosen, chosen};
    platform.messageBoxes->answers = {platform::MsgResult::No, platform::MsgResult::Yes};
    prefs().development->btnOpenFile_Click();
    // Refusing to create the file does not undo the choice: the box already holds the new path
    // while nothing exists on disk.
    EXPECT_EQ(box.Text(), chosen);
    EXPECT_FALSE(std::filesystem::exists(chosen));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "The file doesn't currently exist, do you want me to create the chosen file,    -  are "
                             "you sure?");

    prefs().development->btnOpenFile_Click();
    EXPECT_TRUE(std::filesystem::exists(chosen));
    // The file is only created, with nothing written into it.
    EXPECT_EQ(std::filesystem::file_size(chosen), 0u);
}

// Checks where each button leads by a part of the requested address or path, so the rest of it may
// change without breaking the test.
TEST_F(PrefsLive, ButtonsHandOverToTheirCommands)
{
    startWith({});
    prefs().about->btnDonate_Click();
    prefs().about->btnUpdate_Click();
    prefs().btnHelp_Click();
    const std::vector<platform::ShellRequest>& requests = platform.shell->requests;
    // Donate, update and help each make one request, in the order clicked. The size is asserted
    // because the next lines index into the list.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_NE(requests[0].file.find("donate"), std::string::npos);
    EXPECT_NE(requests[1].file.find("releases/latest"), std::string::npos);
    EXPECT_NE(requests[2].file.find("help"), std::string::npos) << requests[2].file;

    prefs().about->btnAboutDebugInfo_Click();
    // The program folder outlives the window, so the old value is kept and put back right after
    // the click; later help requests would otherwise look in the test's home folder.
    const std::string folder = programFolder();
    setProgramFolder(home.path()); // no help folder here
    prefs().btnHelp_Click();
    setProgramFolder(folder);
    // Takes one copy of the messages and uses it for all checks. Entries 0 and 1 are the questions
    // of the donate and update links, so the notices start at 2.
    const std::vector<std::string> shown = messages();
    ASSERT_EQ(shown.size(), 4u) << "two link questions, then the two notices";
    EXPECT_EQ(shown[2], "The debug mode is not yet enabled.");
    EXPECT_EQ(shown[3], "%Err-I-ErrorNumber 11 - The help file - planet Help.html - is missing from the help folder.");
}

TEST_F(PrefsLive, RightClickMenuOnTheFormAndTheListedFramesOnly)
{
    startWith({{"lastSelectedTab", "position"}});
    makeProgramPreferencesAvailable();
    PlanetPrefs& window = prefs();
    // Hides the menu before the click, so that one left open cannot count, and again after reading
    // the result, so that the popup does not catch the next click.
    const auto rightClick = [&](QWidget* target, QPoint at) {
        window.prefsMnuPopmenu->hide();
        QTest::mouseClick(target, Qt::RightButton, {}, at);
        const bool shown = window.prefsMnuPopmenu->isVisible();
        window.prefsMnuPopmenu->hide();
        return shown;
    };
    // Five pixels above the bottom edge, where the click meets the form itself and not a control.
    EXPECT_TRUE(rightClick(&window, QPoint(5, window.height() - 5)));
    EXPECT_TRUE(rightClick(window.position->innerFrame, QPoint(5, 5)));
    // Near the bottom left corner, on the margin of the outer frame beyond the inner one. A click
    // on the inner frame would open the menu, as the check before shows.
    EXPECT_FALSE(rightClick(window.position->frame, QPoint(3, window.position->frame->height() - 3)))
        << "the outer Position frame has no menu";
    // Swaps the two frames by hand instead of choosing a tab, so only what is visible changes
    // before the General frames are tried.
    window.position->frame->hide();
    window.general->frame->show();
    EXPECT_TRUE(rightClick(window.general->frame, QPoint(3, 3)));
    EXPECT_TRUE(rightClick(window.general->innerFrame, QPoint(3, 3)));

    const QStringList captions = [&] {
        QStringList texts;
        for (QAction* action : window.prefsMnuPopmenu->actions()) texts << action->text();
        return texts;
    }();
    // An action that is a separator has no text, so the two empty strings stand for the dividing
    // lines and fix their places too.
    EXPECT_EQ(captions, QStringList({"About Copperkin", "", "Donate a coffee with KoFi", "Contact Support", "",
                                     "Theme Colours", "Close Preferences"}));
}

// A right-click that a child ignores would pass on to the frame behind it, which does have a menu.
// Each control listed here has to keep the click from getting there.
TEST_F(PrefsLive, NoMenuOverThePlainControlsOfAFrameWithOne)
{
    startWith({});
    makeProgramPreferencesAvailable();
    PlanetPrefs& window = prefs();
    const struct {
        const char* tab;
        QWidget* control;
    } cases[] = {
        {"general", window.general->chkGenStartup},
        {"config", window.config->sliGaugeSize},
        {"config", window.config->cmbScrollWheelDirection},
        {"fonts", window.fonts->lblFontLabel},
        {"fonts", window.fonts->lblFontNote},
        {"window", window.window->sliOpacity},
        {"window", window.window->cmbHidingTime},
        {"about", window.about->lblMajorVersion},
        {"about", window.about->btnFacebook},
        {"general", window.btnHelp},
        {"general", window.btnSave},
        {"general", window.btnCancel},
        {"general", window.lblAsterix},
    };
    for (const auto& c : cases) {
        // Brings the control's tab to the front so that the click meets a visible control. The
        // buttons and the asterisk label belong to the window, so for them "general" is just a tab
        // to stand on.
        window.picButtonMouseUpEvent(window.tab(c.tab));
        window.prefsMnuPopmenu->hide();
        QTest::mouseClick(c.control, Qt::RightButton, {}, QPoint(3, 3));
        EXPECT_FALSE(window.prefsMnuPopmenu->isVisible()) << c.control->metaObject()->className() << " on " << c.tab;
        window.prefsMnuPopmenu->hide();
    }
}

TEST_F(PrefsLive, ControlsFollowTheCoinAndItsMenuAndSaveKeepsWhatTheyDid)
{
    startWith({{"gaugeSize", "50"},
               {"scrollWheelDirection", "0"},
               {"preventDragging", "0"},
               {"gaugeFunctions", "1"},
               {"enableSounds", "0"}});
    PlanetPrefs& window = prefs();
    // Saves once to get a disabled Save button. From here on, a button found enabled means that
    // something in the window counted as the user's change.
    window.btnSave_Click();
    ASSERT_FALSE(window.btnSave->isEnabled());

    // With the wheel direction stored as 0, a Control and wheel turn of -3 takes the size from 50
    // to 56. The coin is changed directly, not through the window's slider.
    planet().W_MouseWheel(toolkit::MouseKeys::Control, 0, -3, 0, 0);
    ASSERT_EQ(globals().gaugeSize, "56");
    menuForm().mnuLockWidget_Click();
    menuForm().mnuSwitchOff_Click();
    EXPECT_EQ(window.config->sliGaugeSize->Value(), 56);
    EXPECT_EQ(window.position->chkPreventDragging->Value(), 1);
    EXPECT_EQ(window.general->chkGaugeFunctions->Value(), 0);
    // The three controls were moved by the program to follow the coin. Their handlers must not
    // take that for user input and enable Save.
    EXPECT_FALSE(window.btnSave->isEnabled()) << "nothing the user changed in the window";

    // An unrelated change by the user, followed by Save. The file must then hold the 56, the lock
    // and the switched-off functions, not the values the window was loaded with.
    window.sounds->chkEnableSounds->setValue(1);
    window.btnSave_Click();
    EXPECT_EQ(fileSetting("gaugeSize"), "56");
    EXPECT_EQ(fileSetting("preventDragging"), "1");
    EXPECT_EQ(fileSetting("gaugeFunctions"), "0");
    EXPECT_EQ(fileSetting("enableSounds"), "1");
    // Save applies the settings to the coin again, so a stale slider value would show here as a
    // zoom of 0.5.
    EXPECT_DOUBLE_EQ(planet().Zoom(), 0.56);
    EXPECT_TRUE(planet().Locked());

    // The coin hidden from the menu and brought back by its timer: the box follows both.
    menuForm().mnuHideWidget_Click();
    EXPECT_EQ(window.window->chkWidgetHidden->Value(), 1);
    // With no minutes left to wait, a single call of the timer's handler is enough to show the
    // coin, and the test need not wait for the real timer.
    globals().minutesToHide = 0;
    revealWidgetTimer_Timer();
    EXPECT_EQ(window.window->chkWidgetHidden->Value(), 0);
    EXPECT_FALSE(window.btnSave->isEnabled());
}

// The menu's two function commands each show in the open window's box, so a later Save
// writes what the menu chose.
TEST_F(PrefsLive, TheMenusFunctionSwitchShowsInTheWindowAndSaveKeepsIt)
{
    // Each row starts from the opposite of what its command sets, so a box that did not follow
    // would still show the old value. The command is a pointer to a member function, called on the
    // menu form.
    const struct {
        const char* stored;
        void (MenuForm::*command)();
        int box;
        const char* saved;
    } cases[] = {
        {"1", &MenuForm::mnuSwitchOff_Click, 0, "0"},
        {"0", &MenuForm::mnuTurnFunctionsOn_Click, 1, "1"},
    };
    for (const auto& c : cases) {
        startWith({{"gaugeFunctions", c.stored}});
        PlanetPrefs& window = prefs();
        (menuForm().*c.command)();
        EXPECT_EQ(window.general->chkGaugeFunctions->Value(), c.box) << c.stored;
        window.btnSave_Click();
        EXPECT_EQ(fileSetting("gaugeFunctions"), c.saved) << c.stored;
        // Ends the program so that the next row starts with its own stored setting and a newly
        // loaded window.
        stop();
    }
}

// Cancel closes the window but takes nothing back: what the controls did to the coin and to the
// settings in memory stays, although nothing was saved.
TEST_F(PrefsLive, CloseKeepsEveryLiveEffect)
{
    startWith({{"opacity", "100"}, {"ignoreMouse", "0"}, {"showTaskbar", "0"}});
    prefs().window->sliOpacity->setValue(30);
    prefs().window->chkIgnoreMouse->setValue(1);
    prefs().config->chkShowTaskbar->setValue(1);
    prefs().position->chkPreventDragging->setValue(1);
    prefs().btnCancel_Click();
    settle();
    EXPECT_FALSE(planetPrefsLoaded());
    EXPECT_DOUBLE_EQ(planet().opacity(), 0.3);
    EXPECT_TRUE(planet().Locked());
    // Read after the window is gone, so the values come from the program's settings and not from
    // the controls.
    const GlobalState& g = globals();
    EXPECT_EQ(g.opacity, "30");
    EXPECT_EQ(g.ignoreMouse, "1");
    EXPECT_EQ(g.showTaskbar, "1");
    EXPECT_EQ(g.preventDragging, "1");
    // Reopened, the window shows them.
    EXPECT_EQ(planetPrefs().window->sliOpacity->Value(), 30);
    // planetPrefs() has loaded a new window by now, so these values were filled in from memory and
    // not left over from the closed one.
    EXPECT_EQ(planetPrefs().window->chkIgnoreMouse->Value(), 1);
}

} // namespace
