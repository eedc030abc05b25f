/*
 * Checks what adjustMainControls makes of the settings: the coin's size, opacity and lock, its
 * window level, the menu items, the tooltip and the hiding time. Each case writes settings into
 * the running program and applies them, then reads the outcome from the coin, the menu, the
 * globals or the fake platform. The tables mix valid values with odd ones, because each setting
 * has its own rule for text it does not know. Within a test the program is not restarted between
 * cases, so a rejected value shows up as the one left by the case before, and the order of the
 * rows matters.
 */
#include "coin_fixture.h"

#include "coin/coin.h"
#include "coin/cwplanet.h"
#include "coin/mainwindow.h"
#include "menu/menuform.h"
#include "state/globals.h"
#include "toolkit/entry.h"
#include "toolkit/form.h"
#include "toolkit/tooltip.h"

#include <QCoreApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QToolTip>

#include <optional>

using namespace copperkin;
using copperkin::testing::CoinFixture;
using copperkin::testing::SettingsList;

namespace {

// adjustMainControls applied to the running program after changing settings; the
// menu shows them the next time it opens.
class MainControls : public CoinFixture {
protected:
    void SetUp() override { startWith({}); }
    // The items must be read through this after each change, since a menu not opened again still
    // shows the old state.
    MenuForm& openedMenu()
    {
        MenuForm& menu = menuForm();
        menu.popupMainMenu(QCursor::pos());
        // The popup is closed at once so that it does not stay open over the rest of the test. The
        // items are actions, whose own visible, checked and text properties do not depend on the
        // menu being open.
        menu.mnuMainMenu->hide();
        return menu;
    }
    void apply(const SettingsList& settings)
    {
        setSettings(settings);
        // The records are emptied just before the call under test, so a test may count on finding
        // only what this one call sent.
        platform.windowManager->levels.clear();
        platform.windowManager->taskbar.clear();
        adjustMainControls();
    }
};

// One row of settings and the coin state they must lead to. The first setting has to be gaugeSize,
// as its value labels the failures.
struct CoinStateCase {
    SettingsList settings;
    double zoom;
    double opacity;
    const char* direction;
    bool locked;
};

TEST_F(MainControls, CoinTakesSizeOpacityDirectionAndLock)
{
    // The size is a percentage held between 0.05 and 1.2: 40 gives 0.4, 220 gives 1.2 rather than
    // 2.2, and 2 gives 0.05 rather than 0.02. Opacity text that is no number counts as 0. For
    // direction and dragging only "0" is special: "7" still means "down" and "true" still locks.
    const CoinStateCase cases[] = {
        {{{"gaugeSize", "40"}, {"opacity", "55"}, {"scrollWheelDirection", "0"}, {"preventDragging", "0"}},
         0.4,
         0.55,
         "up",
         false},
        {{{"gaugeSize", "220"}, {"opacity", "100"}, {"scrollWheelDirection", "1"}, {"preventDragging", "1"}},
         1.2,
         1.0,
         "down",
         true},
        {{{"gaugeSize", "2"}, {"opacity", "abc"}, {"scrollWheelDirection", "7"}, {"preventDragging", "true"}},
         0.05,
         0.0,
         "down",
         true},
    };
    for (const CoinStateCase& c : cases) {
        apply(c.settings);
        EXPECT_DOUBLE_EQ(planet().Zoom(), c.zoom) << c.settings[0].second;
        EXPECT_DOUBLE_EQ(planet().opacity(), c.opacity) << c.settings[0].second;
        EXPECT_EQ(planet().ZoomDirection(), c.direction) << c.settings[0].second;
        EXPECT_EQ(planet().Locked(), c.locked) << c.settings[0].second;
        EXPECT_EQ(openedMenu().mnuLockWidget->isChecked(), c.locked) << c.settings[0].second;
    }
}

TEST_F(MainControls, HiddenCoinKeepsItsOpacity)
{
    // A hidden coin has opacity 0, so applying 80 here would bring it back into view while the
    // program still takes it for hidden.
    planet().setHidden(true);
    apply({{"opacity", "80"}});
    EXPECT_EQ(planet().opacity(), 0);
}

TEST_F(MainControls, WindowLevelAndTaskbarGoToTheWindowManager)
{
    // An empty level means that the window manager must not be called at all, as for the numbers 3
    // and -1, which are out of range. Text is read as a number first: "abc" counts as 0 and is
    // sent, and "2.0" counts as 2.
    const struct {
        const char* windowLevel;
        std::optional<int> level;
    } levels[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", std::nullopt}, {"-1", std::nullopt}, {"abc", 0}, {"2.0", 2}};
    for (const auto& c : levels) {
        apply({{"windowLevel", c.windowLevel}});
        if (c.level) {
            // Exactly one call is required before the first entry is read, since indexing an empty
            // list would be undefined.
            ASSERT_EQ(platform.windowManager->levels.size(), 1u) << c.windowLevel;
            EXPECT_EQ(platform.windowManager->levels[0].first, form().hWnd()) << c.windowLevel;
            EXPECT_EQ(platform.windowManager->levels[0].second, *c.level) << c.windowLevel;
        } else {
            EXPECT_TRUE(platform.windowManager->levels.empty()) << c.windowLevel;
        }
    }
    // Only "0" keeps the coin off the taskbar; other text, such as "yes", puts it there.
    for (const auto& [showTaskbar, shown] : {std::pair{"0", false}, {"1", true}, {"yes", true}}) {
        apply({{"showTaskbar", showTaskbar}});
        ASSERT_EQ(platform.windowManager->taskbar.size(), 1u) << showTaskbar;
        EXPECT_EQ(platform.windowManager->taskbar[0].second, shown) << showTaskbar;
    }
}

TEST_F(MainControls, MenuItemsFollowTheSettings)
{
    // The edit item needs both debug set to "1" and an editor named; the last two cases each take
    // one of them away.
    apply({{"debug", "1"}, {"defaultEditor", "/usr/bin/kate"}});
    EXPECT_TRUE(openedMenu().mnuEditWidget->isVisible());
    EXPECT_EQ(openedMenu().mnuEditWidget->text(), "Edit Widget using /usr/bin/kate");
    apply({{"debug", "1"}, {"defaultEditor", "/home/R&D/widget.vbp"}});
    // In an action's text a single ampersand marks a shortcut letter and is not drawn. iconText
    // gives the text with such marks removed, so the path comes out whole only if its ampersand
    // was doubled; otherwise it would read "RD".
    EXPECT_EQ(openedMenu().mnuEditWidget->iconText().toStdString(), "Edit Widget using /home/R&D/widget.vbp");
    apply({{"debug", "1"}, {"defaultEditor", ""}});
    EXPECT_FALSE(openedMenu().mnuEditWidget->isVisible());
    apply({{"debug", "0"}, {"defaultEditor", "/usr/bin/kate"}});
    EXPECT_FALSE(openedMenu().mnuEditWidget->isVisible());

    apply({{"gaugeFunctions", "1"}});
    EXPECT_TRUE(openedMenu().mnuTurnFunctionsOn->isChecked());
    EXPECT_FALSE(openedMenu().mnuSwitchOff->isChecked());
    // Here only "1" means on, so "true" switches the functions off, unlike the taskbar setting,
    // where it would count as yes. The two items must always show opposite states.
    apply({{"gaugeFunctions", "true"}});
    EXPECT_FALSE(openedMenu().mnuTurnFunctionsOn->isChecked());
    EXPECT_TRUE(openedMenu().mnuSwitchOff->isChecked());
}

TEST_F(MainControls, CoinTooltipFollowsTheSwitchAndThePreferencesFont)
{
    // The rows run in order and a size that is not accepted leaves the last good one: "abc" keeps
    // the 9 of the row before it, and "8abc" keeps the 12 read from " 12 ". A null error means
    // that no message box may appear. The tip text is there only when the switch is exactly "1".
    const struct {
        const char* enableTooltips;
        const char* font;
        const char* size;
        const char* tip;
        double points;
        const char* error;
    } cases[] = {
        {"1", "DejaVu Sans", "11", "Use CTRL+mouse scrollwheel up/down to resize.", 11, nullptr},
        {"0", "Liberation Serif", "9", "", 9, nullptr},
        {"true", "DejaVu Serif", "abc", "", 9,
         "Error 13 (Type mismatch) in procedure ChangeToolTipWidgetDefaultSettings of Module Module1"},
        // A number, however small, is no mismatch: the size stays as it was.
        {"0", "DejaVu Sans", "0", "", 9, nullptr},
        {"0", "DejaVu Sans", "-4", "", 9, nullptr},
        {"0", "DejaVu Sans", " 12 ", "", 12, nullptr},
        {"0", "DejaVu Serif", "8abc", "", 12,
         "Error 13 (Type mismatch) in procedure ChangeToolTipWidgetDefaultSettings of Module Module1"},
    };
    // Taken before the first change, to show that only the coin's own tip window gets the new font
    // and not the application-wide one.
    const QFont otherTooltips = QToolTip::font();
    const toolkit::ToolTipWidget& tipWidget = Cairo()->toolTip().Widget();
    for (const auto& c : cases) {
        platform.messageBoxes->shown.clear();
        apply({{"enableTooltips", c.enableTooltips}, {"prefsFont", c.font}, {"prefsFontSize", c.size}});
        EXPECT_EQ(planet().Widget().toolTip().toStdString(), c.tip) << c.enableTooltips;
        EXPECT_EQ(tipWidget.font().family().toStdString(), c.font) << "the name is set before the size";
        EXPECT_DOUBLE_EQ(tipWidget.font().pointSizeF(), c.points) << c.size;
        EXPECT_EQ(QToolTip::font(), otherTooltips) << "the other tooltips keep their font";
        ASSERT_EQ(platform.messageBoxes->shown.size(), c.error ? 1u : 0u) << c.size;
        if (c.error) {
            EXPECT_EQ(platform.messageBoxes->shown.front().prompt, c.error);
        }
    }
}

TEST_F(MainControls, CoinTooltipShowsInTheToolkitsTipWindowUntilThePointerLeaves)
{
    const toolkit::ToolTipWidget& tip = Cairo()->toolTip().Widget();
    // Sends the event Qt sends when the pointer rests on a widget, so the test needs neither a
    // real pointer nor the usual delay.
    const auto rest = [this] {
        QHelpEvent rested(QEvent::ToolTip, QPoint(5, 5), planet().Widget().mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(&planet().Widget(), &rested);
    };
    apply({{"enableTooltips", "1"}});
    rest();
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.windowTitle().toStdString(), "Use CTRL+mouse scrollwheel up/down to resize.");
    EXPECT_FALSE(QToolTip::isVisible()) << "not also in the application's tip";

    // Leaving is also sent by hand; the tip has to close on this event, as no other is delivered
    // in between.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&planet().Widget(), &leave);
    EXPECT_FALSE(tip.isVisible());

    apply({{"enableTooltips", "0"}});
    // The same event with tooltips switched off must open nothing.
    rest();
    EXPECT_FALSE(tip.isVisible());
}

TEST_F(MainControls, HidingTimeGivesMinutesAndCaption)
{
    // The setting is an index into a list of times, not a number of minutes: "3" means 20 minutes.
    const struct {
        const char* hidingTime;
        int minutes;
    } cases[] = {{"0", 1}, {"1", 5}, {"2", 10}, {"3", 20}, {"4", 30}, {"5", 60}};
    for (const auto& c : cases) {
        apply({{"hidingTime", c.hidingTime}});
        EXPECT_EQ(globals().minutesToHide, c.minutes) << c.hidingTime;
        EXPECT_EQ(openedMenu().mnuHideWidget->text(), QString("Hide Widget for %1 min.").arg(c.minutes));
    }
    // The loop ended with index 5, so the 60 minutes seen here are left over from it.
    apply({{"hidingTime", "9"}});
    EXPECT_EQ(globals().minutesToHide, 60) << "an unknown index keeps the minutes";
}

TEST_F(MainControls, UnknownHidingTimeAfterAFreshStartLeavesTheCaption)
{
    // SetUp has already started the program, so it is stopped first. The new start clears the
    // minutes, and with no earlier value to keep, index 9 leaves 0 and the caption without a time.
    stop();
    startWith({{"hidingTime", "9"}});
    EXPECT_EQ(globals().minutesToHide, 0);
    EXPECT_EQ(openedMenu().mnuHideWidget->text(), "Hide Widget");
}

} // namespace
