/*
 * Sets the coin's tooltip text, then the font that Qt uses for tooltips. The two steps are guarded
 * separately, so a missing coin does not keep the font from being set.
 */
#include "tooltips/maintooltips.h"

#include "core/vbconv.h"
#include "core/vberror.h"
#include "settings/flags.h"
#include "state/globals.h"
#include "widget/cwplanet.h"

#include <QFont>
#include <QToolTip>

namespace copperkin {
namespace {

// Tooltips follow the preferences font.
void ChangeToolTipWidgetDefaultSettings()
{
    guarded({"ChangeToolTipWidgetDefaultSettings", "Module Module1"}, [] {
        const GlobalState& g = globals();
        QFont font = QToolTip::font();
        font.setFamily(QString::fromStdString(g.prefsFont));
        QToolTip::setFont(font); // the name holds even when the size is no number
        const double size = Val(g.prefsFontSize);
        // A size whose text gives zero or less is turned away before setPointSizeF, which accepts
        // only sizes above zero.
        if (size <= 0) throw VbError::typeMismatch();
        font.setPointSizeF(size);
        QToolTip::setFont(font);
    });
}

} // namespace

void setMainTooltips()
{
    guarded({"setMainTooltips", "Module Module1"}, [] {
        cwPlanet* planet = globals().planetWidget;
        if (!planet || !planet->hasWidget()) throw VbError::objectNotSet();
        // With the flag off an empty text replaces a hint set by an earlier call.
        planet->Widget().setToolTipText(isFlagSet(globals().enableTooltips)
                                            ? QStringLiteral("Use CTRL+mouse scrollwheel up/down to resize.")
                                            : QString());
    });
    ChangeToolTipWidgetDefaultSettings();
}

} // namespace copperkin
