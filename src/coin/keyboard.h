#pragma once

namespace copperkin {

// The widget's keyboard routine: Shift (alone or with a modifier) arms the
// Shift+double-click, F5 reloads, the menu key and Shift+F10 open the menu at the coin.
void getkeypress(int keyCode, int shift);

} // namespace copperkin
