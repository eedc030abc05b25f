/*
 * Grabs the coin's form as an image and reads single pixels to check how opaque the coin is, that
 * its surroundings stay clear, and that the form takes the mouse on the same pixels that show
 * something. Changes are followed by a settle before the grab, so the image reflects them.
 */
#include "coin_fixture.h"

#include "coin/cwplanet.h"
#include "toolkit/form.h"

#include <QImage>

using namespace copperkin;
using copperkin::testing::CoinFixture;

namespace {

struct PixelsCase {
    const char* opacity;
    bool hidden;
    // The opacity as a share of 255: 55 percent gives 140.25, hence 140 give or take 2, while a
    // hidden coin gives 0 whatever its opacity setting.
    int alphaInside;
};

using CoinPixels = CoinFixture;

TEST_F(CoinPixels, OnlyTheCoinShowsAtTheChosenOpacity)
{
    const PixelsCase cases[] = {{"100", false, 255}, {"55", false, 140}, {"20", false, 51}, {"100", true, 0}};
    for (const PixelsCase& c : cases) {
        startWith({{"gaugeSize", "50"}, {"opacity", c.opacity}});
        planet().setHidden(c.hidden);
        settle();
        const QImage grab = form().grab().toImage();
        // At zoom 0.5 the picture covers (7.5, 13.5) to (292.5, 298.5), and the window
        // reaches that far and no further.
        EXPECT_EQ(grab.size(), QSize(293, 299)) << c.opacity;
        EXPECT_NEAR(qAlpha(grab.pixel(150, 156)), c.alphaInside, 2) << c.opacity << " centre";
        EXPECT_NEAR(qAlpha(grab.pixel(120, 130)), c.alphaInside, 2) << c.opacity << " off centre";
        // These points are inside the window but off the coin: 150, 5 lies above the picture's top
        // edge at 13.5, and 292, 298 is the window's last pixel.
        for (QPoint outside : {QPoint(2, 2), QPoint(150, 5), QPoint(292, 5), QPoint(5, 298), QPoint(292, 298)})
            EXPECT_EQ(qAlpha(grab.pixel(outside)), 0) << c.opacity << " at " << outside.x() << "," << outside.y();
        stop();
    }
}

// Clicks go through wherever nothing shows, soft edges included in what takes them.
TEST_F(CoinPixels, FormTakesTheMouseExactlyWhereItShowsSomething)
{
    startWith({{"gaugeSize", "50"}, {"opacity", "100"}});
    for (double zoom : {0.5, 0.37, 1.2}) {
        planet().setZoom(zoom);
        settle();
        const QImage grab = form().grab().toImage();
        const QRegion mouse = form().mouseRegion();
        // Counted first, so that a wrong region gives one failure per zoom and not one per pixel.
        int mismatches = 0;
        for (int y = 0; y < grab.height(); ++y)
            for (int x = 0; x < grab.width(); ++x)
                if ((qAlpha(grab.pixel(x, y)) > 0) != mouse.contains(QPoint(x, y))) ++mismatches;
        EXPECT_EQ(mismatches, 0) << zoom;
        // A blank grab with an empty region would also have no mismatches.
        EXPECT_FALSE(mouse.isEmpty()) << zoom;
    }
    planet().setHidden(true);
    settle();
    EXPECT_TRUE(form().mouseRegion().isEmpty()) << "a hidden coin lets every click through";
}

} // namespace
