/*
 * Sends wheel events to the coin's base widget under different modifiers, held buttons and
 * settings, and checks the size the coin then has. Each row of the table is a program run of its
 * own: start with the row's settings, turn the wheel through its angles, then compare both the
 * settings file and the live zoom with the expected size.
 */
#include "coin_fixture.h"

#include "coin/cwplanet.h"
#include "toolkit/widgetbase.h"

#include <QApplication>
#include <QWheelEvent>

using namespace copperkin;
using copperkin::testing::CoinFixture;

namespace {

constexpr int kUp = 120; // one notch away from the user
constexpr int kDown = -120;

struct WheelCase {
    const char* what;
    Qt::KeyboardModifiers modifiers;
    Qt::MouseButtons buttons;
    // Angles sent one after another within the same run, so their effects build up.
    std::vector<int> notches;
    const char* scrollWheelDirection; // "0" is "up": turning the wheel up enlarges
    const char* gaugeSize;
    const char* ignoreMouse;
    const char* expectedGaugeSize; // in the file afterwards
};

// A full notch of 120 changes the size by 2, and two halves of 60 count as one notch. Sizes stay
// within 5 and 120: from 6, the first notch down would give 4 and is held at 5, and the second
// leaves it there. Rows whose expected size equals the starting one, apart from the clamp at the
// top, are those where the wheel must be ignored.
const WheelCase kCases[] = {
    {"Ctrl, up, enlarging up", Qt::ControlModifier, Qt::NoButton, {kUp}, "0", "50", "0", "52"},
    {"Ctrl, down, enlarging up", Qt::ControlModifier, Qt::NoButton, {kDown}, "0", "50", "0", "48"},
    {"Ctrl, up, enlarging down", Qt::ControlModifier, Qt::NoButton, {kUp}, "1", "50", "0", "48"},
    {"Ctrl, down, enlarging down", Qt::ControlModifier, Qt::NoButton, {kDown}, "1", "50", "0", "52"},
    {"a step that is not exact in binary", Qt::ControlModifier, Qt::NoButton, {kUp}, "0", "25", "0", "27"},
    {"three notches", Qt::ControlModifier, Qt::NoButton, {kUp, kUp, kUp}, "0", "50", "0", "56"},
    {"half notches add up", Qt::ControlModifier, Qt::NoButton, {60, 60}, "0", "50", "0", "52"},
    {"clamped at the top, still written", Qt::ControlModifier, Qt::NoButton, {kUp}, "0", "120", "0", "120"},
    {"clamped at the bottom", Qt::ControlModifier, Qt::NoButton, {kDown, kDown}, "0", "6", "0", "5"},
    {"plain wheel", Qt::NoModifier, Qt::NoButton, {kUp}, "0", "50", "0", "50"},
    {"Ctrl and Shift", Qt::ControlModifier | Qt::ShiftModifier, Qt::NoButton, {kUp}, "0", "50", "0", "50"},
    {"Shift alone", Qt::ShiftModifier, Qt::NoButton, {kUp}, "0", "50", "0", "50"},
    {"Ctrl with the left button held", Qt::ControlModifier, Qt::LeftButton, {kUp}, "0", "50", "0", "50"},
    {"Ctrl with the middle button held", Qt::ControlModifier, Qt::MiddleButton, {kUp}, "0", "50", "0", "50"},
    {"ignoreMouse", Qt::ControlModifier, Qt::NoButton, {kUp}, "0", "50", "1", "50"},
};

class CoinWheel : public CoinFixture {
protected:
    void turnWheel(int angle, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
    {
        QWidget& base = planet().Widget();
        const QPointF at(100, 100);
        // Only the vertical angle carries the turn; the pixel distance is left null.
        QWheelEvent event(at, base.mapToGlobal(at), QPoint(), QPoint(0, angle), buttons, modifiers, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(&base, &event);
    }
};

TEST_F(CoinWheel, CtrlAloneResizesInTheChosenDirection)
{
    for (const WheelCase& c : kCases) {
        startWith({{"gaugeSize", c.gaugeSize},
                   {"scrollWheelDirection", c.scrollWheelDirection},
                   {"ignoreMouse", c.ignoreMouse}});
        for (int angle : c.notches) turnWheel(angle, c.buttons, c.modifiers);
        // Read while the program still runs, so the size must have been written by the wheel turn
        // and not on stopping.
        EXPECT_EQ(fileSetting("gaugeSize"), c.expectedGaugeSize) << c.what;
        // The zoom is the gauge size divided by 100, so 52 in the file goes with 0.52.
        EXPECT_DOUBLE_EQ(planet().Zoom() * 100, std::stod(c.expectedGaugeSize)) << c.what;
        stop();
    }
}

} // namespace
