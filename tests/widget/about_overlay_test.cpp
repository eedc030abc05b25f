// The About overlay: centred on the screen, fading in and out 0.05 per tick, with
// the version written on the card's clear band; put away by a click or Escape; read
// out to a screen reader.
#include "coin_fixture.h"
#include "paint_counter.h"

#include "about/cwabout.h"
#include "coin/cfmain.h"
#include "menu/menuform.h"
#include "state/globals.h"
#include "core/version.h"
#include "toolkit/form.h"

#include <QAccessible>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace copperkin;
using copperkin::testing::CoinFixture;

namespace {

// Works the overlay through its two fade timers, ticking them by hand so that no test waits for
// real time. startWith must come first in a test: about() and card() follow their pointers without
// a check for null.
class AboutOverlay : public CoinFixture {
protected:
    cwAbout& about() { return *aboutCardWidget(); }
    toolkit::Form& card() { return *aboutCardForm(); }

    // Ticks the fade-in until it stops; returns how many ticks that took.
    int fadeInTicks() { return ticksUntilStopped(about().fadeIn()); }
    // Does not start a fade itself: with the timer off it returns 0 at once.
    int fadeOutTicks() { return ticksUntilStopped(about().fadeOut()); }

private:
    static int ticksUntilStopped(toolkit::Timer& timer)
    {
        int ticks = 0;
        // The timer switches itself off when its fade is done. The limit of 100, five times a full
        // fade, ends the loop if it does not, and the count then fails the test.
        while (timer.enabled() && ticks < 100) {
            timer.tick();
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(AboutOverlay, FadesInCentredOnTheScreenOverTwentyTicks)
{
    startWith({});
    ASSERT_FALSE(card().isVisible());
    menuForm().mnuAbout->trigger();
    // 1920 x 1080 screen, 350 x 675 form.
    EXPECT_EQ(card().left(), 785);
    // (1080 - 675) / 2 is 202.5, cut to 202; across, (1920 - 350) / 2 is exactly 785.
    EXPECT_EQ(card().top(), 202);
    EXPECT_TRUE(card().isVisible());
    EXPECT_TRUE(about().show());
    EXPECT_EQ(about().fadeIn().interval(), 20);
    EXPECT_DOUBLE_EQ(about().opacity(), 0);

    // 20 steps of 0.05 make up the way from 0 to 1.
    EXPECT_EQ(fadeInTicks(), 20);
    EXPECT_DOUBLE_EQ(about().opacity(), 1);
    EXPECT_TRUE(card().isVisible());
    EXPECT_TRUE(platform.sounds->played.empty());
}

TEST_F(AboutOverlay, CentredOnAPrimaryMonitorAwayFromTheOrigin)
{
    // The last two numbers are the monitor's left and top edge: the card must be centred from
    // there, so the same 785 and 202 are added to 1920 and -200.
    platform.screens->screen = {1920, 1080, 96, 96, 1920, -200};
    startWith({});
    menuForm().mnuAbout->trigger();
    EXPECT_EQ(card().left(), 1920 + 785);
    EXPECT_EQ(card().top(), -200 + 202);
}

TEST_F(AboutOverlay, TheLastFadeInStepIsPaintedSoTheCardEndsOpaque)
{
    startWith({});
    menuForm().mnuAbout->trigger();
    for (int tick = 0; tick < 19; ++tick) about().fadeIn().tick();
    copperkin::testing::PaintCounter paints(about().Widget());
    // Reading the count sets it back, so the check below sees just the paints of the twentieth
    // tick.
    paints.paintsSinceLastCall();
    about().fadeIn().tick();
    EXPECT_FALSE(about().fadeIn().enabled());
    EXPECT_DOUBLE_EQ(about().opacity(), 1);
    EXPECT_GE(paints.paintsSinceLastCall(), 1);
}

TEST_F(AboutOverlay, HasNoTaskbarButton)
{
    startWith({{"showTaskbar", "1"}});
    const auto& taskbar = platform.windowManager->taskbar;
    // Entries pair a window handle with whether it has a button; the card must have an entry, and
    // its flag must be false even with showTaskbar on.
    const auto cardEntry =
        std::find_if(taskbar.begin(), taskbar.end(), [&](const auto& entry) { return entry.first == card().hWnd(); });
    ASSERT_NE(cardEntry, taskbar.end());
    EXPECT_FALSE(cardEntry->second);
}

TEST_F(AboutOverlay, AnyButtonFadesItOutOverTwentyTicks)
{
    startWith({});
    // The second round also shows that the overlay opens again after it was put away.
    for (const int button : {toolkit::MouseButton::Left, toolkit::MouseButton::Right}) {
        aboutClickEvent();
        fadeInTicks();
        about().W_MouseDown(button, 0, 10, 10);
        EXPECT_EQ(about().fadeOut().interval(), 20);
        EXPECT_EQ(fadeOutTicks(), 20) << button;
        EXPECT_DOUBLE_EQ(about().opacity(), 0) << button;
        EXPECT_FALSE(card().isVisible()) << button;
    }
}

TEST_F(AboutOverlay, EscapeOrACloseFromOutsideFadesItOutAsAClickDoes)
{
    startWith({});
    // Both ways must only start the fade: a close that hid or destroyed the card at once would
    // leave no twenty ticks to count.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Escape", [&] { QTest::keyClick(&card(), Qt::Key_Escape); }},
        {"Alt+F4", [&] { card().close(); }},
    };
    for (const auto& [way, putAway] : ways) {
        aboutClickEvent();
        fadeInTicks();
        putAway();
        EXPECT_EQ(fadeOutTicks(), 20) << way;
        EXPECT_FALSE(card().isVisible()) << way;
    }
    aboutClickEvent();
    fadeInTicks();
    QTest::keyClick(&card(), Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_FALSE(about().fadeOut().enabled()) << "Shift+Escape";
}

TEST_F(AboutOverlay, AScreenReaderReadsItsVersionAsOneTextAndItsLines)
{
    startWith({});
    QAccessibleInterface* widget = QAccessible::queryAccessibleInterface(&about().Widget());
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->text(QAccessible::Name), QStringLiteral("Copperkin, version ") + version::kText);
    EXPECT_EQ(widget->text(QAccessible::Description), "a copper coin for your desktop\n"
                                                      "Drag the coin to move it.\n"
                                                      "Ctrl + mouse wheel resizes it.\n"
                                                      "Right-click it for the menu.\n"
                                                      "Every picture and sound drawn and made by our own code.\n"
                                                      "A click or Escape closes it.");
}

TEST_F(AboutOverlay, AboutWhenFullyShownStopsAfterOneTick)
{
    startWith({});
    aboutClickEvent();
    fadeInTicks();
    // At full opacity a second About still switches the fade-in on; its first tick finds nothing
    // left to do and switches it off.
    aboutClickEvent();
    EXPECT_EQ(fadeInTicks(), 1);
    EXPECT_DOUBLE_EQ(about().opacity(), 1);
}

// Run together, the two fades would cancel out tick for tick and leave the card half
// shown for good: the later one stops the other and goes on from where it is.
TEST_F(AboutOverlay, AClickDuringTheFadeInAndAboutDuringTheFadeOutTurnTheFadeAround)
{
    startWith({});
    aboutClickEvent();
    // Five ticks bring the opacity to about 0.25. The click goes on from there, so the fade-out
    // takes 6 ticks and not 20.
    for (int i = 0; i < 5; ++i) about().fadeIn().tick();
    about().W_MouseDown(toolkit::MouseButton::Left, 0, 10, 10);
    EXPECT_FALSE(about().fadeIn().enabled());
    EXPECT_EQ(fadeOutTicks(), 6);
    EXPECT_FALSE(card().isVisible());

    aboutClickEvent();
    fadeInTicks();
    about().W_MouseDown(toolkit::MouseButton::Left, 0, 10, 10);
    // Five ticks down from 1 leave about 0.75, and the same five steps lead back up.
    for (int i = 0; i < 5; ++i) about().fadeOut().tick();
    aboutClickEvent();
    EXPECT_FALSE(about().fadeOut().enabled());
    EXPECT_EQ(fadeInTicks(), 5);
    EXPECT_DOUBLE_EQ(about().opacity(), 1);
    EXPECT_TRUE(card().isVisible());
}

TEST_F(AboutOverlay, MinimisedCardIsRestored)
{
    startWith({});
    // Showing the card alone could leave it minimised; About has to set the state back too.
    card().setWindowStateCode(toolkit::WindowState::Minimised);
    aboutClickEvent();
    EXPECT_EQ(card().windowStateCode(), toolkit::WindowState::Normal);
}

TEST_F(AboutOverlay, VersionLandsInTheMiddleOfTheClearBand)
{
    startWith({});
    aboutClickEvent();
    fadeInTicks();
    settle();
    const QImage shot = card().grab().toImage();

    // The band the card leaves clear for the version; only the text is dark there.
    const QRect band(22, 116, 306, 48);
    // Averages the positions of the dark pixels to find the centre of the text. The band runs from
    // 22 to 327 across and 116 to 163 down, so its middle lies at about 175 and 140.
    double sumX = 0, sumY = 0;
    int inked = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (qGray(shot.pixel(x, y)) < 90) {
                sumX += x;
                sumY += y;
                ++inked;
            }
    // Stops here when there is too little text, which also keeps the averages below from dividing
    // by zero.
    ASSERT_GT(inked, 100) << "no version text in the band";
    EXPECT_NEAR(sumX / inked, 175, 8);
    EXPECT_NEAR(sumY / inked, 140, 6);
}

} // namespace
