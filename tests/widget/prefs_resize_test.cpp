// Corner resizing of the preferences window and its remembered place.
#include "prefs_fixture.h"

#include "prefs/prefsposition.h"
#include "state/globals.h"

using namespace copperkin;
using copperkin::testing::PrefsFixture;

namespace {

using PrefsResize = PrefsFixture;

// A twip is 1/1440 inch, so 96 pixels to the inch make 1440 / 96 = 15 twips to the pixel. Dividing
// ints by it drops the remainder.
constexpr int kTwips = 15; // 96 DPI offscreen

TEST(PrefsIconSize, FollowsTheWindowsWidth)
{
    // The pairs stand on both sides of the steps: 10499 still takes 600 and 10500 takes 730, 14999
    // keeps 940 and 15000 takes 1010.
    const std::pair<int, int> cases[] = {{9090, 600},  {10499, 600}, {10500, 730}, {12000, 834},
                                         {13635, 940}, {14999, 940}, {15000, 1010}};
    for (const auto& [width, size] : cases) EXPECT_EQ(PlanetPrefs::tabIconSizeForWidth(width), size) << width;
}

TEST_F(PrefsResize, CornerResizingKeepsTheRatioAndScalesEveryControl)
{
    startWith({{"lastSelectedTab", "about"}});
    makeProgramPreferencesAvailable();
    PlanetPrefs& window = prefs();
    window.chkEnableResizing->setValue(1);
    ASSERT_TRUE(window.prefsResizeMode);
    EXPECT_EQ(window.chkEnableResizing->text(), "Disable Corner Resizing");
    EXPECT_FALSE(window.fonts->txtPrefsFontCurrentSize->isHidden());
    EXPECT_EQ(prefs::controlHeight(*window.general->frame), 8580) << "every panel as large as About";

    // The height of the whole window leads: 11055 high gives 9090 wide.
    const int frameHeight = window.frameGeometry().height() - window.height();
    // resize() takes the height without the frame, so the frame's share comes off first: 11055 /
    // 15 = 737 pixels in all. The width passed is the old one; the window replaces it to keep the
    // ratio, giving 9090 / 15 = 606.
    window.resize(window.width(), 11055 / kTwips - frameHeight);
    EXPECT_EQ(window.frameGeometry().width(), 9090 / kTwips);

    // Recorded at the ratio, then grown by 1.5: positions, sizes and fonts by 1.5.
    window.SaveSizes();
    // Copied by value before the window grows, so the later checks compare with the sizes at the
    // ratio.
    const PlanetPrefs::ControlRecord btnHelp =
        *std::find_if(window.prefsControlPositions.begin(), window.prefsControlPositions.end(),
                      [&](const PlanetPrefs::ControlRecord& r) { return r.control == window.btnHelp; });
    const double height = window.prefsDesignScaleHeight * 1.5 / kTwips;
    window.resize(window.width(), int(std::lround(height)));
    EXPECT_NEAR(prefs::controlLeft(*window.btnHelp), btnHelp.left * 1.5, 2 * kTwips);
    EXPECT_NEAR(prefs::controlWidth(*window.btnHelp), btnHelp.width * 1.5, 2 * kTwips);
    EXPECT_NEAR(window.btnHelp->font().pointSizeF(), btnHelp.fontSize * 1.5, 0.1);
    const prefs::TabIcon& icon = *window.tab("sounds").icon;
    EXPECT_EQ(icon.width(), icon.height()) << "pictures stay square";

    // 16582 high: about 13635 wide, and the 940 icons.
    window.resize(window.width(), 16582 / kTwips - frameHeight);
    // 16582 / 15 drops to 1105 pixels, or 16575 twips, and 16575 * 9090 / 11055 is about 13629;
    // hence one pixel of tolerance around 13635.
    EXPECT_NEAR(window.frameGeometry().width() * kTwips, 13635, kTwips);
    EXPECT_EQ(window.tabIconSize, 940);
}

TEST_F(PrefsResize, UntickingRebuildsTheWindowAtItsDesignSize)
{
    startWith({{"lastSelectedTab", "about"}});
    makeProgramPreferencesAvailable();
    prefs().chkEnableResizing->setValue(1);
    prefs().resize(prefs().width(), 16582 / kTwips);
    prefs().chkEnableResizing->setValue(0);
    settle();
    // Fetched after settle(), since unticking rebuilds the window and a reference taken before
    // would be to the old one.
    PlanetPrefs& rebuilt = prefs();
    EXPECT_FALSE(rebuilt.prefsResizeMode);
    EXPECT_EQ(rebuilt.chkEnableResizing->text(), "Enable Corner Resizing");
    EXPECT_EQ(rebuilt.width(), 8910 / kTwips);
    EXPECT_TRUE(rebuilt.IsVisible());
    EXPECT_EQ(rebuilt.tabIconSize, 600);
}

TEST_F(PrefsResize, PositionIsKeptOnlyInTheNormalState)
{
    startWith({{"formXPos", "0"}, {"formYPos", "1500"}});
    makeProgramPreferencesAvailable();
    PlanetPrefs& window = prefs();
    EXPECT_EQ(window.x(), 0) << "formXPos=0 is the left edge";

    window.move(100, 50);
    window.positionTimer_Timer();
    EXPECT_EQ(fileSetting("formXPos"), "1500");
    EXPECT_EQ(fileSetting("formYPos"), "750");

    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowMinimized}) {
        window.setWindowState(state);
        window.positionTimer_Timer();
        // The place saved in the normal state, 100 * 15 = 1500, has to survive a tick in either
        // state.
        EXPECT_EQ(fileSetting("formXPos"), "1500") << state;
    }
}

} // namespace
