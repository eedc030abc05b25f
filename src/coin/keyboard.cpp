/*
 * Turns a key press into the shared Shift flag and, for a few keys, a request through
 * coinEvents(), skipped when no handler is set.
 */
#include "coin/keyboard.h"

#include "coin/cfmain.h"
#include "coin/coinevents.h"
#include "coin/cwplanet.h"
#include "core/vberror.h"
#include "state/globals.h"

namespace copperkin {
namespace {
constexpr int kShiftKey = 16;
constexpr int kF5 = 116;
constexpr int kF10 = 121;
constexpr int kMenuKey = 93;
constexpr int kShiftDown = 1;
} // namespace

void getkeypress(int keyCode, int shift)
{
    guarded({"getkeypress", "Module module1"}, [&] {
        GlobalState& g = globals();
        // Rewritten at each press, so a key without a modifier clears the flag; a shift value
        // other than 0 sets it, not just kShiftDown.
        g.shiftKeyHeld = shift != 0;
        if (keyCode == kShiftKey)
            g.shiftKeyHeld = true;
        else if (keyCode == kF5 && coinEvents().reloadAskedFor)
            coinEvents().reloadAskedFor();
        else if ((keyCode == kMenuKey || (keyCode == kF10 && shift == kShiftDown)) && coinEvents().menuAskedFor)
            coinEvents().menuAskedFor(coinWidget().middleOnScreen());
    });
}

} // namespace copperkin
