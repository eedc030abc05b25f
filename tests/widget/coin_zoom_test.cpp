/*
 * Sets the coin's zoom, opacity, direction and hidden state directly and checks the values kept,
 * the window's size and place, and whether a repaint follows. Every test begins with a program
 * started at gauge size 50 and opacity 75. Repaints are counted since the previous query, so each
 * query also clears the count for the next step.
 */
#include "coin_fixture.h"
#include "paint_counter.h"

#include "coin/coin.h"
#include "coin/cwplanet.h"
#include "state/globals.h"
#include "toolkit/form.h"
#include "toolkit/widgetbase.h"

using namespace copperkin;
using copperkin::testing::CoinFixture;
using copperkin::testing::PaintCounter;

namespace {

class CoinZoom : public CoinFixture {
protected:
    void SetUp() override { startWith({{"gaugeSize", "50"}, {"opacity", "75"}}); }
};

struct ZoomCase {
    double written;
    double stored;
};

TEST_F(CoinZoom, ZoomIsKeptWithinItsLimits)
{
    const ZoomCase cases[] = {{1.5, 1.2},   {1.2, 1.2}, {1.2000001, 1.2}, {0.01, 0.05},
                              {0.05, 0.05}, {-3, 0.05}, {0.3, 0.3}};
    for (const ZoomCase& c : cases) {
        // Returning to 0.5 first makes each write a real change, instead of repeating the limit
        // the case before may have left.
        planet().setZoom(0.5);
        planet().setZoom(c.written);
        EXPECT_DOUBLE_EQ(planet().Zoom(), c.stored) << c.written;
    }
}

// The window covers the picture's box at every zoom from a top-left that stays put; the
// places computed beside the coin still take the form's design size.
TEST_F(CoinZoom, WindowCoversThePictureFromATopLeftThatStays)
{
    form().moveTo(300, 200);
    // The picture's right and bottom edges lie at 585 and 597 times the zoom, rounded up to whole
    // pixels: at 0.25 that is 146.25 and 149.25, so 147 by 150.
    const std::pair<double, QSize> cases[] = {
        {0.5, {293, 299}}, {0.05, {30, 30}}, {1.0, {585, 597}}, {0.25, {147, 150}}};
    for (const auto& [zoom, size] : cases) {
        planet().setZoom(zoom);
        EXPECT_EQ(form().size(), size) << zoom;
        EXPECT_EQ(form().pos(), QPoint(300, 200)) << zoom;
        EXPECT_EQ(coinFrame(), QRect(300, 200, 1200, 1200)) << zoom;
    }
}

TEST_F(CoinZoom, OnlyAChangeRepaints)
{
    PaintCounter counter(planet().Widget());
    // Discards paints counted before the first step.
    counter.paintsSinceLastCall();

    // Gauge size 50 already gave this zoom.
    planet().setZoom(0.5);
    EXPECT_EQ(counter.paintsSinceLastCall(), 0) << "the same zoom again";
    planet().setZoom(0.6);
    EXPECT_GE(counter.paintsSinceLastCall(), 1) << "a new zoom";

    planet().setZoomDirection(planet().ZoomDirection());
    EXPECT_EQ(counter.paintsSinceLastCall(), 0) << "the same direction again";
    planet().setZoomDirection(planet().ZoomDirection() == "up" ? "Up" : "up");
    EXPECT_GE(counter.paintsSinceLastCall(), 1) << "a direction differing in letter case";

    planet().setOpacity(0.2);
    EXPECT_EQ(counter.paintsSinceLastCall(), 0) << "opacity alone waits for the next repaint";

    planet().setHidden(false);
    EXPECT_EQ(counter.paintsSinceLastCall(), 0) << "shown while shown";
}

TEST_F(CoinZoom, HidingClearsTheOpacityAndShowingTakesTheSettingOfThatMoment)
{
    PaintCounter counter(planet().Widget());
    counter.paintsSinceLastCall();

    planet().setHidden(true);
    EXPECT_EQ(planet().opacity(), 0);
    EXPECT_GE(counter.paintsSinceLastCall(), 1);

    // Changed while the coin is hidden: showing it must read 40 now, not bring back the 75 it had
    // before.
    globals().opacity = "40";
    planet().setHidden(false);
    EXPECT_DOUBLE_EQ(planet().opacity(), 0.4);
    EXPECT_GE(counter.paintsSinceLastCall(), 1);
}

} // namespace
