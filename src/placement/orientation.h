#pragma once

namespace copperkin {

// Places the coin for the primary monitor's orientation: the locked landscape or
// portrait position, invisibility in the chosen orientation, and back onto the
// primary monitor when it lies on none.
void mainScreen();

} // namespace copperkin
