/*
 * Places the widget's form by the pixel sizes held in the global state, which must be measured
 * beforehand. mainScreen picks the orientation, applies the position saved for it, hides the
 * planet if the settings ask for that, and then pulls the form back inside the screen's edges.
 * Only then is the position recorded as percentages, so they describe where the form ended up.
 */
#include "placement/orientation.h"

#include "core/vbconv.h"
#include "core/vberror.h"
#include "settings/flags.h"
#include "state/globals.h"
#include "widget/cfmain.h"
#include "widget/cwplanet.h"

namespace copperkin {
namespace {

std::int32_t checkedDifference(std::int32_t a, std::int32_t b)
{
    const std::int64_t difference = std::int64_t{a} - b;
    if (difference > INT32_MAX || difference < INT32_MIN) throw VbError::overflow();
    return static_cast<std::int32_t>(difference);
}

// Proportional mode keeps the position as percentages of the screen.
void recordProportionalPosition(GlobalState& g, const toolkit::Form& form)
{
    // Besides the mode being off, a screen size of zero ends it here, before it can be a divisor.
    if (!isFlagSet(g.widgetPosition) || g.screenWidthPixels == 0 || g.screenHeightPixels == 0) return;
    // A left edge of 480 on a screen 1920 wide is stored as 25.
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
        cwPlanet* planet = g.planetWidget;

        // A square screen counts as portrait, since the width must be strictly greater.
        g.screenOrientation = g.screenWidthPixels > g.screenHeightPixels ? "landscape" : "portrait";
        if (g.screenOrientation == "landscape") {
            // With no landscape offset saved, the form stays where it is.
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

        if (form->left() < 0) form->setLeft(10);
        if (form->top() < 0) form->setTop(0);
        // On a width of 1920 the limit is 1870: a left edge of 1900 moves to 1770, while 1870
        // itself stays.
        if (form->left() > checkedDifference(g.screenWidthPixels, 50))
            form->setLeft(checkedDifference(g.screenWidthPixels, 150));
        if (form->top() > checkedDifference(g.screenHeightPixels, 50))
            form->setTop(checkedDifference(g.screenHeightPixels, 150));
        recordProportionalPosition(g, *form);
    });
}

} // namespace copperkin
