#pragma once
// How a check box's state is written into its setting: "1" checked, "0" not, and
// "2" for the greyed state a setting of 2 shows.
#include "core/vbconv.h"
#include "prefs/controls.h"

#include <string>

namespace copperkin::prefs {

inline std::string checkText(const CheckBox& box) { return CStr(std::int64_t{box.Value()}); }

} // namespace copperkin::prefs
