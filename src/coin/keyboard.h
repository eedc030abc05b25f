#pragma once

namespace copperkin {

// The widget's keyboard routine: Shift (alone or with a modifier) arms the
// Shift+double-click, F5 reloads.
void getkeypress(int keyCode, int shift);

} // namespace copperkin
