/*
 * Sets the coin's tooltip text and then the font of the toolkit's tooltip widget, both from the
 * global settings as they are at the call. A changed setting therefore takes effect when
 * setMainTooltips runs again, as it does at the end of adjustMainControls.
 */
#include "coin/maintooltips.h"

#include "coin/cfmain.h"
#include "coin/cwplanet.h"
#include "core/vbconv.h"
#include "core/vberror.h"
#include "settings/flags.h"
#include "state/globals.h"
#include "toolkit/entry.h"
#include "toolkit/tooltip.h"

namespace copperkin {

void ChangeToolTipWidgetDefaultSettings(toolkit::ToolTipWidget& widget)
{
    guarded({"ChangeToolTipWidgetDefaultSettings", "Module Module1"}, [&widget] {
        const GlobalState& g = globals();
        widget.setFontName(QString::fromStdString(g.prefsFont));
        // Only text that is no number is refused; a size of 0 or less leaves the size as it is.
        if (!IsNumeric(g.prefsFontSize)) throw VbError::typeMismatch();
        widget.setFontSize(Val(g.prefsFontSize));
    });
}

void setMainTooltips()
{
    guarded({"setMainTooltips", "Module Module1"}, [] {
        cwPlanet* planet = widgetHost().planet();
        if (!planet || !planet->hasWidget()) throw VbError::objectNotSet();
        // With tooltips off the text is replaced by a null string, which clears one set while they
        // were on.
        planet->Widget().setToolTipText(isFlagSet(globals().enableTooltips)
                                            ? QStringLiteral("Use CTRL+mouse scrollwheel up/down to resize.")
                                            : QString());
        ChangeToolTipWidgetDefaultSettings(Cairo()->toolTip().Widget());
    });
}

} // namespace copperkin
