// Close saves the coin's position and ends the process once; Reload, from the
// menu or F5, rebuilds everything in place and leaves nothing of the old run behind.
#include "coin_fixture.h"

#include "about/cwabout.h"
#include "about/helpform.h"
#include "coin/cfmain.h"
#include "coin/cwplanet.h"
#include "coin/frmtimer.h"
#include "menu/menuform.h"
#include "prefs/planetprefs.h"
#include "prefs/prefsposition.h"
#include "startup/lifecycle.h"
#include "state/globals.h"
#include "state/settings_io.h"
#include "toolkit/entry.h"
#include "toolkit/form.h"
#include "toolkit/root.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <functional>

using namespace copperkin;
using copperkin::testing::CoinFixture;

namespace {

using CloseAndReload = CoinFixture;

TEST_F(CloseAndReload, CloseWritesThePositionAndEndsOnce)
{
    // The menu's Close, or a close asked for from outside (Alt+F4, the taskbar).
    const auto byMenu = [] { menuForm().mnuQuit->trigger(); };
    const auto byWindowManager = [this] { form().close(); };
    using Case = std::tuple<QPoint, std::string, std::string, std::function<void()>>;
    for (const auto& [at, x, y, close] : std::vector<Case>{{{250, 130}, " 250", " 130", byMenu},
                                                           {{-40, 0}, "-40", " 0", byMenu},
                                                           {{600, 20}, " 600", " 20", byWindowManager}}) {
        startWith({{"enableSounds", "1"}});
        form().move(at);
        processEnds = 0;
        close();
        EXPECT_EQ(fileSetting("maximiseFormX"), x);
        EXPECT_EQ(fileSetting("maximiseFormY"), y);
        EXPECT_EQ(processEnds, 1);
        EXPECT_EQ(widgetHost().planetForm(), nullptr) << "everything is unloaded first";
        EXPECT_FALSE(frmTimerLoaded());
        EXPECT_TRUE(platform.sounds->played.empty());
        stop();
    }
}

TEST_F(CloseAndReload, ReloadReadsTheFileAgainAndKeepsTheSavedPosition)
{
    startWith({{"gaugeSize", "40"}, {"maximiseFormX", " 300"}, {"maximiseFormY", " 200"}});
    form().move(500, 400); // moved without a release: nothing saved
    writeSetting("gaugeSize", "60");
    menuForm().menuRestart->trigger();
    settle();
    EXPECT_DOUBLE_EQ(planet().Zoom(), 0.6);
    EXPECT_EQ(formPosition(), QPoint(300, 200));
    EXPECT_EQ(fileSetting("maximiseFormX"), " 300");
}

// What one run leaves that a reload must take down with it.
struct RunObjects {
    QPointer<toolkit::Form> planetForm, aboutForm;
    QPointer<QWidget> menu, timers, help;
    QPointer<toolkit::Timer> rotation, settings, reveal, fadeIn, fadeOut;
    // The widget objects go with their collections; their bases show that they went.
    QPointer<toolkit::WidgetBase> planet, about;

    static RunObjects current()
    {
        FrmTimer& timerForm = frmTimer();
        cwAbout& aboutWidget = *aboutCardWidget();
        return {widgetHost().planetForm(),
                aboutCardForm(),
                &menuForm(),
                &timerForm,
                helpFormLoaded() ? &helpForm() : nullptr,
                timerForm.rotationTimer.get(),
                timerForm.settingsTimer.get(),
                timerForm.revealWidgetTimer.get(),
                &aboutWidget.fadeIn(),
                &aboutWidget.fadeOut(),
                &widgetHost().planet()->Widget(),
                &aboutWidget.Widget()};
    }
    bool allGone() const
    {
        return !planetForm && !aboutForm && !menu && !timers && !help && !rotation && !settings && !reveal && !fadeIn &&
               !fadeOut && !planet && !about;
    }
};

TEST_F(CloseAndReload, FiftyReloadsByMenuAndF5LeakNothing)
{
    const auto reload = [this](int i) {
        if (i % 2 == 0) {
            menuForm().menuRestart->trigger();
        } else {
            QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
            QApplication::sendEvent(&form(), &f5);
        }
        settle();
    };
    startWith({});
    menuForm().mnuHelpSplash->trigger(); // made on first use: bring the help window into play
    makeProgramPreferencesAvailable();
    const RunObjects first = RunObjects::current();
    reload(0);
    EXPECT_TRUE(first.allGone());

    const auto windowsBefore = QApplication::topLevelWidgets().size();
    const auto formsBefore = Cairo()->widgetForms().liveForms();
    for (int i = 1; i < 50; ++i) reload(i);

    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_EQ(Cairo()->widgetForms().liveForms(), formsBefore);
    EXPECT_EQ(Cairo()->widgetForms().messageLoopState(), 1);
    EXPECT_EQ(processEnds, 0);
    EXPECT_TRUE(frmTimer().rotationTimer->enabled());
    EXPECT_TRUE(frmTimer().settingsTimer->enabled());
    EXPECT_TRUE(form().isVisible());
}

// F5 and the menu's Reload given in one turn of the loop, before either start has run,
// come to one start: one coin, one set of windows.
TEST_F(CloseAndReload, TwoReloadsInOneTurnStartOnce)
{
    startWith({});
    const auto windowsBefore = QApplication::topLevelWidgets().size();
    const auto formsBefore = Cairo()->widgetForms().liveForms();
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(&form(), &f5);
    menuForm().menuRestart->trigger();
    settle();
    EXPECT_EQ(Cairo()->widgetForms().liveForms(), formsBefore);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_TRUE(form().isVisible());
}

// The coin's picture is far larger than it is drawn: only the copy at the drawn size
// stays in memory, at start and after a reload, never the full-size picture.
TEST_F(CloseAndReload, OnlyTheDrawnCopyOfThePictureIsKept)
{
    constexpr qsizetype kFullSize = qsizetype{1368} * 1368 * 4;
    for (const char* gaugeSize : {"25", "120"}) {
        startWith({{"gaugeSize", gaugeSize}});
        form().grab(); // paints the coin
        const qsizetype drawn = Cairo()->imageList().heldBytes();
        EXPECT_GT(drawn, 0) << gaugeSize;
        EXPECT_LT(drawn, kFullSize / 2) << gaugeSize;
        for (int i = 0; i < 3; ++i) {
            QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
            QApplication::sendEvent(&form(), &f5);
            settle();
            form().grab();
            EXPECT_EQ(Cairo()->imageList().heldBytes(), drawn) << gaugeSize << " after reload " << i + 1;
        }
        stop();
    }
}

TEST_F(CloseAndReload, PreferencesCommandShowsTheWindow)
{
    startWith({});
    ASSERT_FALSE(planetPrefsIsVisible());
    menuForm().mnuProgramPreferences->trigger();
    EXPECT_TRUE(planetPrefsIsVisible());
    const QPoint placed = planetPrefs().pos();
    menuForm().mnuProgramPreferences->trigger();
    EXPECT_EQ(planetPrefs().pos(), placed);
}

} // namespace
