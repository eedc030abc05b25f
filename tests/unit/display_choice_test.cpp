/*
 * Feeds chooseDisplay a table of sessions and compares both parts of each answer, the Qt platform
 * name and the layer-shell flag; an empty name is expected wherever none is to be imposed.
 */
#include "platform/linux/display_choice.h"

#include <gtest/gtest.h>

using namespace copperkin::platform;

// The two parts vary separately: a user's own "wayland" expects an empty name, yet layerShell
// stays true if the protocol is announced and built in.
TEST(DisplayChoice, LayerSurfacesWhereOfferedAndBuiltElseXWaylandAndTheUsersPlatformWins)
{
    // The lists differ only in zwlr_layer_shell_v1, so rows alike in all else show what that one
    // global decides: "wayland" with it, "xcb" without.
    const std::vector<std::string> layerShell{"wl_compositor", "xdg_wm_base", "zwlr_layer_shell_v1"};
    const std::vector<std::string> noLayerShell{"wl_compositor", "xdg_wm_base"};
    const struct {
        const char* what;
        DisplayEnvironment environment;
        std::vector<std::string> announced;
        bool built;
        DisplayChoice expected;
    } cases[] = {
        {"sway, labwc, KWin with XWayland", {"", true, true}, layerShell, true, {"wayland", true}},
        {"without XWayland", {"", false, true}, layerShell, true, {"wayland", true}},
        {"a build without LayerShellQt", {"", true, true}, layerShell, false, {"xcb", false}},
        {"GNOME: no layer-shell", {"", true, true}, noLayerShell, true, {"xcb", false}},
        {"no layer-shell, no XWayland: Qt's own choice", {"", false, true}, noLayerShell, true, {"", false}},
        {"X11 alone", {"", true, false}, {}, true, {"", false}},
        {"the user's xcb", {"xcb", true, true}, layerShell, true, {"", false}},
        {"the user's wayland", {"wayland", true, true}, layerShell, true, {"", true}},
        {"the user's wayland, no layer-shell", {"wayland", true, true}, noLayerShell, true, {"", false}},
        {"the user's wayland, a build without it", {"wayland", false, true}, layerShell, false, {"", false}},
        {"the user's offscreen", {"offscreen", false, true}, layerShell, true, {"", false}},
        {"announced, but no WAYLAND_DISPLAY", {"", true, false}, layerShell, true, {"", false}},
    };
    for (const auto& c : cases) {
        const DisplayChoice choice = chooseDisplay(c.environment, c.announced, c.built);
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the label
        // tells which row failed.
        EXPECT_EQ(choice.qtPlatform, c.expected.qtPlatform) << c.what;
        EXPECT_EQ(choice.layerShell, c.expected.layerShell) << c.what;
    }
}
