#pragma once
// Turning the settings into the state of the coin and its window (adjustMainControls
// and the other steps in coin/coin.h).

namespace copperkin {

// minutesToHide from the hidingTime index.
void setHidingTime();

} // namespace copperkin
