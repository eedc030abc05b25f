/*
 * Runs the start-up sequence against a temporary home and checks what it leaves behind: settings
 * text, windows, message boxes and the count of process ends. A test lays down the state of the
 * home first, calls start, then reads the results. Tests about reloads take the program down with
 * stop and run the sequence again within the same fixture, so the home and the counter carry over
 * between runs.
 */
#include "program_fixture.h"

#include "coin/cfmain.h"
#include "coin/cwplanet.h"
#include "coin/frmtimer.h"
#include "prefs/planetprefs.h"
#include "startup/modmain.h"
#include "state/globals.h"
#include "toolkit/entry.h"

#include <QApplication>

#include <filesystem>

using namespace copperkin;
using copperkin::testing::ProgramFixture;
using copperkin::testing::TempHome;

namespace {
using Startup = ProgramFixture;
}

TEST_F(Startup, FirstStartCreatesTheFileShowsPreferencesAndClearsTheFlag)
{
    // With the whole configuration folder gone, the start has to create the folders as well as the
    // file.
    std::filesystem::remove_all(home.configHome());
    start();
    // Loading the window applies its scheme and selects its last tab, both written at once.
    EXPECT_EQ(settingsText(),
              "[Software\\Copperkin]\r\nskinTheme=dark\r\nlastSelectedTab=general\r\nfirstTimeRun=false\r\n");
    EXPECT_TRUE(planetPrefsIsVisible());
    EXPECT_EQ(planetPrefs().windowTitle(), "Copperkin Preferences");
    ASSERT_NE(widgetHost().planetForm(), nullptr);
    EXPECT_TRUE(widgetHost().planetForm()->isVisible());
    EXPECT_TRUE(platform.messageBoxes->shown.empty());
}

TEST_F(Startup, FirstRunFlagOtherThanExactlyTrueIsLeftAlone)
{
    // Differs from "true" only in case, so the preferences stay closed and the flag keeps its
    // spelling; the two other keys are appended after it.
    const std::string settings = "[Software\\Copperkin]\r\nfirstTimeRun=True\r\n";
    givenSettings(settings);
    start();
    EXPECT_FALSE(planetPrefsIsVisible());
    EXPECT_EQ(settingsText(), settings + "skinTheme=dark\r\nlastSelectedTab=general\r\n");
}

TEST_F(Startup, UnhideArgumentWritesTheRequestAndEnds)
{
    givenSettings("[Software\\Copperkin]\r\nfirstTimeRun=false\r\n");
    start("unhide");
    EXPECT_EQ(processEnds, 1);
    EXPECT_FALSE(frmTimerLoaded()) << "the start-up sequence stops at the end";
    EXPECT_EQ(fGetINISetting("Software\\Copperkin", "unhide", home.settingsFile()), "true");
    // Shutdown saved this instance's position as well.
    EXPECT_EQ(fGetINISetting("Software\\Copperkin", "maximiseFormX", home.settingsFile()), "0");
}

TEST_F(Startup, PreferencesArgumentOpensThemOnceWithoutEnding)
{
    givenSettings("[Software\\Copperkin]\r\nfirstTimeRun=false\r\n");
    start("preferences");
    EXPECT_EQ(processEnds, 0);
    EXPECT_TRUE(planetPrefsIsVisible());
    ASSERT_NE(widgetHost().planetForm(), nullptr);
    EXPECT_TRUE(widgetHost().planetForm()->isVisible());
    // A reload runs the start-up again with the same command line: not a new request.
    stop();
    // Calls main_routine directly because start would set the command line anew, which would count
    // as a fresh request.
    main_routine();
    settle();
    EXPECT_FALSE(planetPrefsIsVisible());
}

TEST_F(Startup, OnlyTheExactArgumentsCount)
{
    // Covers a different case, a trailing blank and an extra word for both arguments.
    for (const char* arguments : {"Unhide", "unhide ", "unhide now", "Preferences", "preferences ", "preferences now"}) {
        // Rewritten each round, so nothing an earlier round saved can affect the next.
        givenSettings("[Software\\Copperkin]\r\nfirstTimeRun=false\r\n");
        start(arguments);
        EXPECT_EQ(processEnds, 0) << arguments;
        EXPECT_EQ(fGetINISetting("Software\\Copperkin", "unhide", home.settingsFile()), "") << arguments;
        EXPECT_FALSE(planetPrefsIsVisible()) << arguments;
        stop();
    }
}

TEST_F(Startup, FolderThatCannotBeCreatedIsReportedAndDefaultsApply)
{
    // A plain file occupies the folder's path, so creating the folder fails.
    TempHome::write(home.configHome() + "/Copperkin", "a file in the way");
    start();
    ASSERT_FALSE(platform.messageBoxes->shown.empty());
    EXPECT_EQ(platform.messageBoxes->shown.front().prompt,
              "Error 75 (Path/File access error) in procedure getToolSettingsFile of Form modMain");
    EXPECT_EQ(globals().gaugeSize, "25");
    ASSERT_NE(widgetHost().planet(), nullptr);
    // The default gaugeSize of 25 is a percentage: 25 / 100 gives a zoom of 0.25.
    EXPECT_DOUBLE_EQ(widgetHost().planet()->Zoom(), 0.25);
}

TEST_F(Startup, ReloadRunsTheSequenceAgainWithoutLeakingWindows)
{
    givenSettings("[Software\\Copperkin]\r\nfirstTimeRun=false\r\n");
    start();
    // Counted after a first start, so the windows that one running copy keeps are part of the
    // baseline; one window leaked per round would add 50.
    const auto windowsBefore = QApplication::topLevelWidgets().size();
    const auto formsBefore = Cairo()->widgetForms().liveForms();
    for (int i = 0; i < 50; ++i) {
        stop();
        start();
    }
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_EQ(Cairo()->widgetForms().liveForms(), formsBefore);
    EXPECT_EQ(Cairo()->widgetForms().messageLoopState(), 1);
}
