// Where the preferences window comes up: its saved place, centred when it has
// none, beside the coin when its saved left is 0; and it keeps its place when unloaded.
#include "coin_fixture.h"

#include "coin/cfmain.h"
#include "menu/menuform.h"
#include "prefs/planetprefs.h"
#include "prefs/prefsposition.h"
#include "startup/lifecycle.h"

using namespace copperkin;
using copperkin::testing::CoinFixture;

namespace {

using PrefsPlacement = CoinFixture;

constexpr int kTwips = 15; // 96 DPI

TEST_F(PrefsPlacement, SavedPositionInTwips)
{
    startWith({{"formXPos", "3000"}, {"formYPos", "1500"}});
    makeProgramPreferencesAvailable();
    EXPECT_EQ(planetPrefs().pos(), QPoint(200, 100));
}

TEST_F(PrefsPlacement, CentredWithoutASavedPosition)
{
    // Reloads unload the window loaded hidden at start-up; the place they save is its centred one.
    for (const int reloads : {0, 2}) {
        startWith({});
        for (int i = 0; i < reloads; ++i) reloadWidget();
        settle();
        makeProgramPreferencesAvailable();
        const QRect frame = planetPrefs().frameGeometry();
        EXPECT_NEAR(frame.center().x(), 960, 1) << reloads;
        EXPECT_NEAR(frame.center().y(), 540, 1) << reloads;
        stop();
    }
}

TEST_F(PrefsPlacement, CentredOnAPrimaryMonitorAwayFromTheOrigin)
{
    platform.screens->screen = {1920, 1080, 96, 96, 1920, 1080};
    startWith({});
    makeProgramPreferencesAvailable();
    const QRect frame = planetPrefs().frameGeometry();
    EXPECT_NEAR(frame.center().x(), 1920 + 960, 1);
    EXPECT_NEAR(frame.center().y(), 1080 + 540, 1);
}

TEST_F(PrefsPlacement, LeftOfZeroOpensBesideTheCoinOrOnItsLeft)
{
    // Room on the right: the left stays 0.
    startWith({{"formXPos", "0"}, {"formYPos", "1500"}, {"maximiseFormX", " 0"}, {"maximiseFormY", " 0"}});
    widgetHost().planetForm()->moveTo(10, 0);
    widgetHost().planetForm()->resize(100, 100);
    makeProgramPreferencesAvailable();
    EXPECT_EQ(planetPrefs().x(), 0);
    stop();

    // The coin near the right edge: the window goes to its left, 200 twips away.
    startWith({{"formXPos", "0"}, {"formYPos", "1500"}, {"maximiseFormX", " 1800"}});
    makeProgramPreferencesAvailable();
    const int widthTwips = planetPrefs().width() * kTwips; // measured before the frame was known
    EXPECT_EQ(planetPrefs().x(), (1800 * kTwips - (widthTwips + 200)) / kTwips);
}

TEST_F(PrefsPlacement, UnloadingSavesThePosition)
{
    startWith({});
    makeProgramPreferencesAvailable();
    planetPrefs().move(300, 120);
    unloadPlanetPrefs();
    EXPECT_EQ(fileSetting("formXPos"), "4500");
    EXPECT_EQ(fileSetting("formYPos"), "1800");
}

} // namespace
