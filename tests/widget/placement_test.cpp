/*
 * Checks where the coin's form ends up for given screens, settings and starting points. A table
 * case sets the screens, has determineScreenDimensions() measure them, moves the form and then
 * compares its position after mainScreen(). The polling tests call rotationTimer_Timer() instead,
 * which places the form only when the screens differ from those last measured. They therefore
 * measure once before the first poll, so that the first screen does not itself count as a change.
 */
#include "coin_fixture.h"

#include "coin/coin.h"
#include "coin/cwplanet.h"
#include "coin/display.h"
#include "state/globals.h"
#include "toolkit/form.h"

using namespace copperkin;
using copperkin::testing::CoinFixture;
using copperkin::testing::SettingsList;

namespace {

class Placement : public CoinFixture {
protected:
    // Starts the widget for every test here, so the test bodies only change settings and screens.
    void SetUp() override { startWith({{"opacity", "100"}}); }
    // Replaces the primary screen's size and density; its left and top return to their defaults,
    // and the other monitors stay as they are.
    void screenOf(int width, int height, int dpi = 96) { platform.screens->screen = {width, height, dpi, dpi}; }
};

struct PlacementCase {
    const char* what;
    QSize screen;
    SettingsList settings;
    QPoint from;
    QPoint to;
    // Such a case still expects a position: the form is placed as usual and only the planet's
    // opacity goes to 0.
    bool invisible = false;
};

// On a 1920 x 1080 screen the right and bottom lines lie 50 pixels inside the edge. x 1870 stays,
// while 1871 goes to 1920 - 150 = 1770. Off the left the form comes to x 10, off the top to y 0.
// Locked positions pass the same limits, so -50, 5000 ends at 10, 930.
const PlacementCase kCases[] = {
    {"landscape lock",
     {1920, 1080},
     {{"widgetLandscape", "1"}, {"landscapeHoffset", "100"}, {"landscapeYoffset", "200"}},
     {500, 500},
     {100, 200}},
    {"landscape lock without a left",
     {1920, 1080},
     {{"widgetLandscape", "1"}, {"landscapeYoffset", "200"}},
     {500, 500},
     {500, 500}},
    {"landscape lock without a top",
     {1920, 1080},
     {{"widgetLandscape", "1"}, {"landscapeHoffset", "100"}},
     {500, 500},
     {100, 0}},
    {"landscape lock off",
     {1920, 1080},
     {{"landscapeHoffset", "100"}, {"landscapeYoffset", "200"}},
     {500, 500},
     {500, 500}},
    {"portrait lock",
     {1080, 1920},
     {{"widgetPortrait", "1"}, {"portraitHoffset", "40"}, {"portraitYoffset", "60"}},
     {500, 500},
     {40, 60}},
    {"portrait lock with empty offsets", {1080, 1920}, {{"widgetPortrait", "1"}}, {500, 500}, {0, 0}},
    {"a square screen is portrait",
     {1000, 1000},
     {{"widgetPortrait", "1"}, {"portraitHoffset", "5"}},
     {500, 500},
     {5, 0}},
    {"off the left", {1920, 1080}, {}, {-300, 500}, {10, 500}},
    {"off the top", {1920, 1080}, {}, {500, -5}, {500, 0}},
    {"past the right line", {1920, 1080}, {}, {1871, 500}, {1770, 500}},
    {"on the right line", {1920, 1080}, {}, {1870, 500}, {1870, 500}},
    {"past the bottom line", {1920, 1080}, {}, {500, 1031}, {500, 930}},
    {"on the bottom line", {1920, 1080}, {}, {500, 1030}, {500, 1030}},
    {"a locked position off the screen",
     {1920, 1080},
     {{"widgetLandscape", "1"}, {"landscapeHoffset", "-50"}, {"landscapeYoffset", "5000"}},
     {500, 500},
     {10, 930}},
    {"hidden in portrait, seen in landscape", {1920, 1080}, {{"aspectHidden", "1"}}, {500, 500}, {500, 500}},
    {"hidden in portrait, seen in portrait", {1080, 1920}, {{"aspectHidden", "1"}}, {500, 500}, {500, 500}, true},
    {"hidden in landscape, seen in landscape", {1920, 1080}, {{"aspectHidden", "2"}}, {500, 500}, {500, 500}, true},
    {"hidden in landscape, seen in portrait", {1080, 1920}, {{"aspectHidden", "2"}}, {500, 500}, {500, 500}},
};

TEST_F(Placement, FormIsPlacedForTheOrientation)
{
    for (const PlacementCase& c : kCases) {
        GlobalState& g = globals();
        // All cases share one running widget, so a lock left from one case would move the form in
        // the next.
        for (auto* setting : {&g.widgetLandscape, &g.landscapeHoffset, &g.landscapeYoffset, &g.widgetPortrait,
                              &g.portraitHoffset, &g.portraitYoffset, &g.aspectHidden})
            setting->clear();
        setSettings(c.settings);
        // An earlier case may have left the planet at opacity 0, and a hiding case must be seen to
        // change it.
        planet().setOpacity(1);
        screenOf(c.screen.width(), c.screen.height());
        determineScreenDimensions();
        form().moveTo(c.from.x(), c.from.y());

        mainScreen();
        EXPECT_EQ(formPosition(), c.to) << c.what;
        EXPECT_EQ(planet().opacity(), c.invisible ? 0.0 : 1.0) << c.what;
        // Landscape needs a width strictly greater than the height, so equal sides count as
        // portrait.
        EXPECT_EQ(g.screenOrientation, c.screen.width() > c.screen.height() ? "landscape" : "portrait") << c.what;
    }
}

// Positions use one coordinate system for both monitors, and limits count from each monitor's own
// corner. With the primary's left at 1920 its right line is 1920 + 1920 - 50 = 3790, and a coin
// left of every monitor comes in at 1920 + 10 = 1930.
struct MonitorsCase {
    const char* what;
    QRect primary;
    QRect other;
    SettingsList settings;
    QPoint from;
    QPoint to;
};

// Two 1920 x 1080 monitors side by side or one above the other; the primary is
// named first.
const MonitorsCase kMonitorsCases[] = {
    {"on the left monitor", {1920, 0, 1920, 1080}, {0, 0, 1920, 1080}, {}, {300, 400}, {300, 400}},
    {"on the left monitor's right line", {1920, 0, 1920, 1080}, {0, 0, 1920, 1080}, {}, {1870, 1030}, {1870, 1030}},
    {"past the left monitor's right line: pulled back on that monitor",
     {1920, 0, 1920, 1080},
     {0, 0, 1920, 1080},
     {},
     {1871, 1031},
     {1770, 930}},
    {"near the right and bottom edges of a monitor right of the primary",
     {0, 0, 1920, 1080},
     {1920, 0, 1920, 1080},
     {},
     {3800, 1060},
     {3690, 930}},
    {"on the primary's right line", {1920, 0, 1920, 1080}, {0, 0, 1920, 1080}, {}, {3790, 400}, {3790, 400}},
    {"past the primary's right line", {1920, 0, 1920, 1080}, {0, 0, 1920, 1080}, {}, {3791, 400}, {3690, 400}},
    {"left of every monitor", {1920, 0, 1920, 1080}, {0, 0, 1920, 1080}, {}, {-300, 400}, {1930, 400}},
    {"below every monitor", {1920, 0, 1920, 1080}, {0, 0, 1920, 1080}, {}, {300, 1500}, {1930, 930}},
    {"a locked landscape position on the left monitor",
     {1920, 0, 1920, 1080},
     {0, 0, 1920, 1080},
     {{"widgetLandscape", "1"}, {"landscapeHoffset", "100"}, {"landscapeYoffset", "200"}},
     {2500, 500},
     {100, 200}},
    {"on a monitor left of a primary at the origin",
     {0, 0, 1920, 1080},
     {-1920, 0, 1920, 1080},
     {},
     {-1500, 300},
     {-1500, 300}},
    {"on a monitor above the primary", {0, 1080, 1920, 1080}, {0, 0, 1920, 1080}, {}, {500, 200}, {500, 200}},
    {"above every monitor", {0, 1080, 1920, 1080}, {0, 0, 1920, 1080}, {}, {500, -5}, {500, 1080}},
};

TEST_F(Placement, CoinOnAnyMonitorStaysAndOneOnNoneComesOntoThePrimary)
{
    for (const MonitorsCase& c : kMonitorsCases) {
        // Empties the landscape lock of an earlier case, because the cases without settings expect
        // none.
        setSettings({{"widgetLandscape", ""}, {"landscapeHoffset", ""}, {"landscapeYoffset", ""}});
        setSettings(c.settings);
        // The primary lists its size first and its corner last, while the other monitors list the
        // corner first.
        platform.screens->screen = {c.primary.width(), c.primary.height(), 96, 96, c.primary.left(), c.primary.top()};
        platform.screens->others = {{c.other.left(), c.other.top(), c.other.width(), c.other.height()}};
        determineScreenDimensions();
        form().moveTo(c.from.x(), c.from.y());

        mainScreen();
        EXPECT_EQ(formPosition(), c.to) << c.what;
    }
}

TEST_F(Placement, PollPlacesTheFormOncePerChangeOfTheScreen)
{
    // Placement is seen by its effect: a form left off the screen comes back.
    const auto pollWithFormOffScreen = [&] {
        // x -300 lies off the screen, so a placement shows as x 10, and a poll that does nothing
        // leaves it at -300.
        form().moveTo(-300, 100);
        rotationTimer_Timer();
        return form().left() == 10;
    };
    screenOf(1920, 1080);
    determineScreenDimensions();
    EXPECT_FALSE(pollWithFormOffScreen()) << "no change";
    screenOf(1080, 1920);
    EXPECT_TRUE(pollWithFormOffScreen()) << "turned to portrait";
    EXPECT_EQ(globals().screenOrientation, "portrait");
    EXPECT_FALSE(pollWithFormOffScreen()) << "still portrait";
    screenOf(1920, 1080);
    EXPECT_TRUE(pollWithFormOffScreen()) << "turned back";
    screenOf(1280, 720);
    EXPECT_TRUE(pollWithFormOffScreen()) << "new resolution, same orientation";
    screenOf(1280, 721);
    EXPECT_TRUE(pollWithFormOffScreen()) << "height alone";
    EXPECT_FALSE(pollWithFormOffScreen()) << "settled";
    EXPECT_EQ(globals().screenTwipsPerPixelX, 15) << "the poll measures pixels only";
    // 28800 is 1920 x 15 from the first measurement; the polls at widths 1080 and 1280 did not
    // change it.
    EXPECT_EQ(globals().screenWidthTwips, 28800) << "twips stay as measured at the start";
}

TEST_F(Placement, PollPlacesTheCoinAgainWhenItsMonitorGoesOrMoves)
{
    platform.screens->screen = {1920, 1080, 96, 96, 1920, 0};
    platform.screens->others = {{0, 0, 1920, 1080}};
    determineScreenDimensions();
    form().moveTo(300, 400);
    rotationTimer_Timer();
    EXPECT_EQ(formPosition(), QPoint(300, 400)) << "nothing changed";

    // The other monitor now begins at y 1080, so 300, 400 is on neither. The coin goes to the
    // primary's 1920 + 10, and y 400 is kept because it fits there.
    platform.screens->others = {{0, 1080, 1920, 1080}}; // moved below the primary
    rotationTimer_Timer();
    EXPECT_EQ(formPosition(), QPoint(1930, 400)) << "on no monitor after the move";

    // This point is on the moved monitor. Once that is gone, y 1500 is past the primary's line at
    // 1030 and becomes 1080 - 150 = 930.
    form().moveTo(300, 1500);
    platform.screens->others = {};
    rotationTimer_Timer();
    EXPECT_EQ(formPosition(), QPoint(1930, 930)) << "its monitor gone";
    // Off every monitor, yet left alone, since the screens are the same as at the last poll.
    form().moveTo(-300, 400);
    rotationTimer_Timer();
    EXPECT_EQ(formPosition(), QPoint(-300, 400)) << "once per change";
}

TEST_F(Placement, TwipsPerPixelFollowTheLogicalDpi)
{
    // An inch has 1440 twips, so 120 dpi gives 1440 / 120 = 12. At 168 dpi the exact 8.57 is
    // stored as 9, and a dpi of 0 gives the 96 dpi value instead of a division by zero.
    const struct {
        int dpi;
        double twips;
        int stored;
    } cases[] = {{96, 15, 15}, {120, 12, 12}, {144, 10, 10}, {168, 1440.0 / 168, 9}, {0, 15, 15}};
    for (const auto& c : cases) {
        screenOf(1920, 1080, c.dpi);
        EXPECT_DOUBLE_EQ(fTwipsPerPixelX(), c.twips) << c.dpi;
        EXPECT_DOUBLE_EQ(fTwipsPerPixelY(), c.twips) << c.dpi;
        determineScreenDimensions();
        EXPECT_EQ(globals().screenTwipsPerPixelX, c.stored) << c.dpi;
        EXPECT_EQ(globals().screenTwipsPerPixelY, c.stored) << c.dpi;
        // Built from the stored whole number: at 168 dpi the width is 1920 x 9 = 17280 twips, not
        // 1920 x 8.57.
        EXPECT_EQ(globals().screenWidthTwips, 1920 * c.stored) << c.dpi;
        EXPECT_EQ(globals().screenHeightTwips, 1080 * c.stored) << c.dpi;
    }
}

} // namespace
