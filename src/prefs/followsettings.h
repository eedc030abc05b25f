#pragma once
// The preferences window keeps showing what the coin and its menu change while it
// is loaded, so that a Save writes what the user sees and undoes nothing.
#include "settings/catalogue.h"

#include <string>

namespace copperkin {

// A setting changed outside the window (the wheel, a menu command, the reveal
// timer): while the window is loaded, the control that edits it shows the new
// value. The control's handler does not run and Save is not enabled for it.
void showSettingInPrefs(std::string Settings::*setting);

} // namespace copperkin
