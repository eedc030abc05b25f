#pragma once
// What the Wayland compositor offers, asked before Qt connects to it.
#include <string>
#include <vector>

namespace copperkin::platform {

// The interface names of the globals the compositor of WAYLAND_DISPLAY announces; none
// when it cannot be reached.
std::vector<std::string> announcedWaylandGlobals();

} // namespace copperkin::platform
