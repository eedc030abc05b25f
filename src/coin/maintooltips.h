#pragma once

namespace copperkin {

namespace toolkit {
class ToolTipWidget;
}

// The coin's tooltip, shown when tooltips are on, in the preferences font.
void setMainTooltips();

// Gives the toolkit's tooltip widget the preferences font; the name holds even
// when the size is no number.
void ChangeToolTipWidgetDefaultSettings(toolkit::ToolTipWidget& widget);

} // namespace copperkin
