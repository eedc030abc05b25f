#pragma once
// How the program reaches the desktop's display, chosen once at the start from the
// environment, what the Wayland compositor announces and what the build can do.
#include <string>
#include <vector>

namespace copperkin::platform {

struct DisplayEnvironment {
    std::string qtPlatform; // QT_QPA_PLATFORM as the user set it, or empty
    bool x11 = false;       // DISPLAY is set
    bool wayland = false;   // WAYLAND_DISPLAY is set
};

struct DisplayChoice {
    std::string qtPlatform;  // what QT_QPA_PLATFORM is to be set to; empty: left as it is
    bool layerShell = false; // on Qt's Wayland platform the coin's windows are layer surfaces
};

// The global the compositor announces when it offers layer-shell.
inline constexpr const char* kLayerShellGlobal = "zwlr_layer_shell_v1";

// A window cannot place itself on Wayland, so the program goes through XWayland, unless
// the compositor offers layer-shell and the build can use it. The user's QT_QPA_PLATFORM wins.
DisplayChoice chooseDisplay(const DisplayEnvironment& environment, const std::vector<std::string>& announcedGlobals,
                            bool layerShellBuilt);

} // namespace copperkin::platform
