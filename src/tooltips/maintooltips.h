#pragma once

namespace copperkin {

// The coin's tooltip, shown when tooltips are on, in the preferences font.
void setMainTooltips();

} // namespace copperkin
