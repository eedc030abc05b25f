#include "coin_fixture.h"

#include "prefs/planetprefs.h"
#include "toolkit/form.h"

#include <QApplication>
#include <QMouseEvent>

using namespace copperkin;
using copperkin::testing::CoinFixture;

namespace {

class CoinDrag : public CoinFixture {
protected:
    // Sends a mouse event to the coin's form with the pointer at a screen point.
    void mouse(QEvent::Type type, QPoint screenPoint, Qt::MouseButton button, Qt::MouseButtons held)
    {
        // Worked out anew for each event, because the form may have moved since the last one and
        // the same screen point then falls elsewhere on it.
        const QPointF local = form().mapFromGlobal(QPointF(screenPoint));
        QMouseEvent event(type, local, QPointF(screenPoint), button, held, Qt::NoModifier);
        QApplication::sendEvent(&form(), &event);
    }
    void hover(QPoint at) { mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    void press(QPoint at, Qt::MouseButton button) { mouse(QEvent::MouseButtonPress, at, button, button); }
    void dragTo(QPoint at, Qt::MouseButton button) { mouse(QEvent::MouseMove, at, Qt::NoButton, button); }
    void release(QPoint at, Qt::MouseButton button) { mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton); }

    // Grabs the form at a point of its own and drags it through the given screen points.
    void drag(QPoint grabbed, std::initializer_list<QPoint> path, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint start = formPosition() + grabbed;
        hover(start);
        press(start, button);
        QPoint last = start;
        // The assignment keeps the latest point, so the button is released where the path ended,
        // or at the grabbed point when the path is empty.
        for (QPoint at : path) dragTo(last = at, button);
        release(last, button);
    }
};

TEST_F(CoinDrag, AnyButtonMovesTheFormWithTheGrabbedPointUnderThePointer)
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        startWith({{"maximiseFormX", " 100"}, {"maximiseFormY", " 100"}});
        // Only the last point decides the place: 400 - 50 = 350 and 90 - 60 = 30.
        drag({50, 60}, {{180, 170}, {190, 200}, {400, 90}}, button);
        EXPECT_EQ(formPosition(), QPoint(350, 30)) << button;
        EXPECT_EQ(fileSetting("maximiseFormX"), " 350") << button;
        EXPECT_EQ(fileSetting("maximiseFormY"), " 30") << button;
        stop();
    }
}

// On Wayland a window's pointer positions are relative to the surface the drag moves, and
// sway keeps them relative to where it was at the press: those positions, taken as steps,
// would add up. Where the desktop reports the pointer's own travel, the drag follows that.
TEST_F(CoinDrag, WhereTheDesktopReportsThePointersTravelTheFormFollowsItNotItsOwnPositions)
{
    startWith({{"maximiseFormX", " 100"}, {"maximiseFormY", " 100"}});
    const QPoint grabbed(50, 60);
    platform.windowManager->travel = platform::PointerTravel{500, 500};
    hover(formPosition() + grabbed);
    // Over the menu and back, with no move on the coin in between: the drag counts from the press.
    platform.windowManager->travel = platform::PointerTravel{-360, 844};
    press(formPosition() + grabbed, Qt::LeftButton);
    for (const QPoint step : {QPoint(15, 10), QPoint(30, 20), QPoint(60, 40)}) {
        platform.windowManager->travel = platform::PointerTravel{-360.0 + step.x(), 844.0 + step.y()};
        // The position in the window as it was at the press.
        dragTo(formPosition() + grabbed + step, Qt::LeftButton);
    }
    release(formPosition() + grabbed + QPoint(60, 40), Qt::LeftButton);
    EXPECT_EQ(formPosition(), QPoint(160, 140));
    EXPECT_EQ(fileSetting("maximiseFormX"), " 160");
    EXPECT_EQ(fileSetting("maximiseFormY"), " 140");
}

TEST_F(CoinDrag, NegativePositionIsSavedWithItsSign)
{
    startWith({{"maximiseFormX", " 100"}, {"maximiseFormY", " 100"}});
    // The pointer ends at 20, 165, so the form lands at 20 - 50 = -30 and 165 - 60 = 105.
    drag({50, 60}, {{20, 165}});
    EXPECT_EQ(formPosition(), QPoint(-30, 105));
    // A minus sign takes the place of the blank that leads a positive number.
    EXPECT_EQ(fileSetting("maximiseFormX"), "-30");
    EXPECT_EQ(fileSetting("maximiseFormY"), " 105");
}

struct ReleaseCase {
    const char* what;
    const char* preventDragging;
    const char* ignoreMouse;
    bool preferencesOpen;
    bool moves;
    bool saves;
};

TEST_F(CoinDrag, ReleaseSavesThePositionUnlessLockedOrThePreferencesAreOpen)
{
    const ReleaseCase cases[] = {
        {"free", "0", "0", false, true, true},
        {"locked", "1", "0", false, false, false},
        {"locked by any text but 0", "true", "0", false, false, false},
        {"preferences open", "0", "0", true, true, false},
        {"ignoring the mouse: no drag, but the release saves", "0", "1", false, false, true},
    };
    for (const ReleaseCase& c : cases) {
        startWith({{"maximiseFormX", " 100"},
                   {"maximiseFormY", " 100"},
                   {"preventDragging", c.preventDragging},
                   {"ignoreMouse", c.ignoreMouse}});
        if (c.preferencesOpen) planetPrefs().show();
        ASSERT_EQ(planetPrefsIsVisible(), c.preferencesOpen) << c.what;

        drag({50, 60}, {{350, 360}});
        EXPECT_EQ(formPosition(), c.moves ? QPoint(300, 300) : QPoint(100, 100)) << c.what;

        // Moved by other means, the form's place reaches the file only through a release.
        form().moveTo(400, 410);
        // Where the drag did not move the form, the file would read 100 with or without a save, so
        // only the new place 400, 410 tells the two apart. The point is again 50, 60 into the
        // form.
        release({450, 470}, Qt::LeftButton);
        EXPECT_EQ(fileSetting("maximiseFormX"), c.saves ? " 400" : " 100") << c.what;
        EXPECT_EQ(fileSetting("maximiseFormY"), c.saves ? " 410" : " 100") << c.what;

        planetPrefs().hide();
        stop();
    }
}

} // namespace
