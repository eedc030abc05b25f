/*
 * Settles the display route by testing rules in order, the first that matches deciding.
 */
#include "platform/linux/display_choice.h"

#include <algorithm>

namespace copperkin::platform {

DisplayChoice chooseDisplay(const DisplayEnvironment& environment, const std::vector<std::string>& announcedGlobals,
                            bool layerShellBuilt)
{
    const bool layerShellOffered =
        layerShellBuilt && environment.wayland &&
        std::find(announcedGlobals.begin(), announcedGlobals.end(), kLayerShellGlobal) != announcedGlobals.end();
    // The user's platform is left alone, but a value such as wayland-egl still gets layer surfaces
    // when offered; xcb does not.
    if (!environment.qtPlatform.empty())
        return {"", layerShellOffered && environment.qtPlatform.starts_with("wayland")};
    if (layerShellOffered) return {"wayland", true};
    if (environment.x11 && environment.wayland) return {"xcb", false};
    return {};
}

} // namespace copperkin::platform
