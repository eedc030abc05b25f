#pragma once

namespace copperkin {

// Places the coin for the screen's orientation: the locked landscape or portrait
// position, invisibility in the chosen orientation, and back onto the screen.
void mainScreen();

} // namespace copperkin
