#include "coin/coin.h"

#include "coin/cfmain.h"
#include "coin/cwplanet.h"
#include "coin/display.h"
#include "core/vbconv.h"
#include "core/vberror.h"
#include "platform/services.h"
#include "settings/flags.h"
#include "state/globals.h"

#include <vector>

namespace copperkin {
namespace {

// A corner is kept this far inside a monitor's right and bottom edges, and put
// back this far inside them when it lies beyond.
constexpr std::int64_t kEdgeMargin = 50;
constexpr std::int64_t kPullBack = 150;
constexpr std::int64_t kLeftPullBack = 10;

std::int32_t checked(std::int64_t value)
{
    if (value > INT32_MAX || value < INT32_MIN) throw VbError::overflow();
    return static_cast<std::int32_t>(value);
}

bool withinMargin(std::int64_t left, std::int64_t top, const platform::ScreenArea& monitor)
{
    return left >= monitor.left && top >= monitor.top && left <= monitor.left + monitor.width - kEdgeMargin &&
           top <= monitor.top + monitor.height - kEdgeMargin;
}

bool holds(const platform::ScreenArea& monitor, std::int64_t left, std::int64_t top)
{
    return left >= monitor.left && top >= monitor.top && left < monitor.left + monitor.width &&
           top < monitor.top + monitor.height;
}

// The corner comes back inside the monitor, measured from that monitor's own origin.
void pullBack(toolkit::Form& form, const platform::ScreenArea& monitor)
{
    const std::int64_t left = monitor.left, top = monitor.top;
    if (form.left() < left) form.setLeft(checked(left + kLeftPullBack));
    if (form.top() < top) form.setTop(checked(top));
    if (form.left() > left + monitor.width - kEdgeMargin) form.setLeft(checked(left + monitor.width - kPullBack));
    if (form.top() > top + monitor.height - kEdgeMargin) form.setTop(checked(top + monitor.height - kPullBack));
}

// A coin on any monitor stays where the user put it; one near a monitor's right or
// bottom edge is pulled back on that monitor; one on none comes onto the primary.
void keepOnAMonitor(const GlobalState& g, toolkit::Form& form)
{
    const std::vector<platform::ScreenArea> all = currentMonitors();
    for (const platform::ScreenArea& monitor : all)
        if (withinMargin(form.left(), form.top(), monitor)) return;
    platform::ScreenArea home{g.screenLeftPixels, g.screenTopPixels, g.screenWidthPixels, g.screenHeightPixels};
    for (const platform::ScreenArea& monitor : all)
        if (holds(monitor, form.left(), form.top())) {
            home = monitor;
            break;
        }
    pullBack(form, home);
}

// Proportional mode keeps the position as percentages of the screen.
void recordProportionalPosition(GlobalState& g, const toolkit::Form& form)
{
    if (!isFlagSet(g.widgetPosition) || g.screenWidthPixels == 0 || g.screenHeightPixels == 0) return;
    g.hLocationPercPrefValue = Str(static_cast<float>(form.left() * 100.0 / g.screenWidthPixels));
    g.vLocationPercPrefValue = Str(static_cast<float>(form.top() * 100.0 / g.screenHeightPixels));
}

// Invisible in this orientation: repainted at once, not at the next chance.
void hide(cwPlanet& planet)
{
    planet.setOpacity(0);
    planet.refresh();
}

} // namespace

void mainScreen()
{
    guarded({"mainScreen", "Module Module1"}, [] {
        GlobalState& g = globals();
        toolkit::Form* form = widgetHost().planetForm();
        if (!form) throw VbError::objectNotSet();
        cwPlanet* planet = widgetHost().planet();

        g.screenOrientation = g.screenWidthPixels > g.screenHeightPixels ? "landscape" : "portrait";
        if (g.screenOrientation == "landscape") {
            if (isFlagSet(g.widgetLandscape) && !g.landscapeHoffset.empty()) {
                form->setLeft(CLng(Val(g.landscapeHoffset)));
                form->setTop(CLng(Val(g.landscapeYoffset)));
            }
            if (isIndex(g.aspectHidden, AspectHidden::InLandscape) && planet) hide(*planet);
        } else {
            if (isFlagSet(g.widgetPortrait)) {
                form->setLeft(CLng(Val(g.portraitHoffset)));
                form->setTop(CLng(Val(g.portraitYoffset)));
            }
            if (isIndex(g.aspectHidden, AspectHidden::InPortrait) && planet) hide(*planet);
        }

        keepOnAMonitor(g, *form);
        recordProportionalPosition(g, *form);
    });
}

} // namespace copperkin
