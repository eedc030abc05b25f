// Hiding for a time, the reveal count, and the requests of a second copy.
#include "coin_fixture.h"

#include "coin/cwplanet.h"
#include "coin/frmtimer.h"
#include "menu/menuform.h"
#include "prefs/planetprefs.h"
#include "state/globals.h"
#include "state/settings_io.h"

using namespace copperkin;
using copperkin::testing::CoinFixture;

namespace {

// No test waits for real time: the timer handlers are called directly, and the results are read
// from the coin, the reveal timer, the globals and the settings file.
class HideReveal : public CoinFixture {
protected:
    void hide() { menuForm().mnuHideWidget->trigger(); }
    // The handler is called whether or not its timer is enabled, so the timer's state has to be
    // checked separately.
    static void ticks(int count)
    {
        for (int i = 0; i < count; ++i) revealWidgetTimer_Timer();
    }
    toolkit::Timer& revealTimer() { return *frmTimer().revealWidgetTimer; }

    // The coin, the timer and the saved setting must agree; a saved "1" without a running timer
    // would leave nothing to bring the coin back.
    void expectHidden(const std::string& context)
    {
        EXPECT_TRUE(planet().Hidden()) << context;
        EXPECT_TRUE(revealTimer().enabled()) << context;
        EXPECT_EQ(fileSetting("widgetHidden"), "1") << context;
    }
    void expectShown(const std::string& context)
    {
        EXPECT_FALSE(planet().Hidden()) << context;
        EXPECT_FALSE(revealTimer().enabled()) << context;
        EXPECT_EQ(fileSetting("widgetHidden"), "0") << context;
        // The count must be back at zero, or the next hide would end early.
        EXPECT_EQ(globals().revealCounter, 0) << context;
    }
};

TEST_F(HideReveal, RevealsAfterTwelveTicksAMinute)
{
    // hidingTime 6 is not a choice: the hiding time stays 0 minutes and the first tick reveals.
    for (const auto& [hidingTime, ticksToReveal] :
         std::vector<std::pair<std::string, int>>{{"0", 12}, {"1", 60}, {"6", 1}}) {
        // The program is started and stopped for each case, because an unknown index keeps the
        // minutes already in force: without a fresh start, "6" would inherit the five minutes of
        // the case before it.
        startWith({{"hidingTime", hidingTime}});
        hide();
        // Index 0 means one minute, 12 ticks; index 1 means five minutes, 5 x 12 = 60. For "6"
        // this runs no tick at all, and the coin must still be hidden.
        ticks(ticksToReveal - 1);
        expectHidden("hidingTime " + hidingTime + " before the last tick");
        ticks(1);
        expectShown("hidingTime " + hidingTime);
        stop();
    }
}

TEST_F(HideReveal, HidingAgainAfterAnEarlyUnhideNeedsOnlyTheRemainingTicks)
{
    startWith({{"hidingTime", "0"}});
    hide();
    ticks(6);
    // What the preferences window's hidden check box does when it is cleared.
    planet().setHidden(false);
    // These steps leave revealCounter alone, so the six ticks already counted stay: 6 + 5 = 11
    // keeps the coin hidden and the twelfth shows it.
    revealTimer().setEnabled(false);
    globals().widgetHidden = "0";
    writeSetting("widgetHidden", "0");

    hide();
    ticks(5);
    expectHidden("after eleven ticks in all");
    ticks(1);
    expectShown("after twelve ticks in all");
}

TEST_F(HideReveal, HideWhileHiddenKeepsCounting)
{
    startWith({{"hidingTime", "0"}});
    hide();
    ticks(6);
    // A second hide must not set the count back to zero, or the coin would stay hidden for six
    // ticks longer.
    hide();
    ticks(5);
    expectHidden("after eleven ticks");
    ticks(1);
    expectShown("after twelve ticks");
}

TEST_F(HideReveal, UnhideRequestShowsTheCoinAndRemovesTheKey)
{
    startWith({{"hidingTime", "0"}});
    hide();
    ticks(3);
    // The request travels through the settings file: the key is written there, and the next poll
    // acts on it and deletes it, so that it is carried out once.
    writeSetting("unhide", "true");
    settingsTimer_Timer();
    EXPECT_FALSE(planet().Hidden());
    EXPECT_EQ(settingsText().find("unhide"), std::string::npos) << settingsText();
    // The reveal count goes on and ends the hidden state on its own.
    EXPECT_TRUE(revealTimer().enabled());
    EXPECT_EQ(fileSetting("widgetHidden"), "1");
    // Three ticks before the request and nine now make the twelve of a one-minute hide.
    ticks(9);
    expectShown("after the reveal");
}

TEST_F(HideReveal, PreferencesRequestOpensThemAndRemovesTheKey)
{
    startWith({});
    ASSERT_FALSE(planetPrefsIsVisible());
    writeSetting("openPreferences", "true");
    settingsTimer_Timer();
    EXPECT_TRUE(planetPrefsIsVisible());
    EXPECT_EQ(settingsText().find("openPreferences"), std::string::npos) << settingsText();
}

TEST_F(HideReveal, OnlyExactlyTrueIsARequest)
{
    for (const char* key : {"unhide", "openPreferences"}) {
        for (const char* value : {"True", "1", "yes"}) {
            startWith({});
            // The coin is hidden first so that an "unhide" wrongly obeyed would show.
            hide();
            writeSetting(key, value);
            // Two polls show that a value which is no request stays in the file and is still
            // ignored the next time round.
            for (int tick = 0; tick < 2; ++tick) {
                settingsTimer_Timer();
                EXPECT_TRUE(planet().Hidden()) << key << '=' << value;
                EXPECT_FALSE(planetPrefsIsVisible()) << key << '=' << value;
                EXPECT_EQ(fileSetting(key), value) << key << '=' << value;
            }
            stop();
        }
    }
}

TEST_F(HideReveal, WatcherPollsEverySixSecondsFromStartUp)
{
    startWith({});
    EXPECT_TRUE(frmTimer().settingsTimer->enabled());
    EXPECT_EQ(frmTimer().settingsTimer->interval(), 6000);
    // Nothing is hidden at start-up, so only the settings watcher runs.
    EXPECT_FALSE(revealTimer().enabled());
}

} // namespace
