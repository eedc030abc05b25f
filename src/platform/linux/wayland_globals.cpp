/*
 * Collects the names through registry callbacks over a short-lived connection of its own, closed
 * before returning.
 */
#include "platform/linux/wayland_globals.h"

#include <wayland-client.h>

#include <cstdint>

namespace copperkin::platform {
namespace {

void announced(void* names, wl_registry*, std::uint32_t, const char* interface, std::uint32_t)
{
    static_cast<std::vector<std::string>*>(names)->emplace_back(interface);
}

// Needed though it does nothing: libwayland aborts on an event whose handler is null.
void withdrawn(void*, wl_registry*, std::uint32_t) {}

} // namespace

std::vector<std::string> announcedWaylandGlobals()
{
    std::vector<std::string> names;
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return names;
    wl_registry* registry = wl_display_get_registry(display);
    static const wl_registry_listener listener{announced, withdrawn};
    wl_registry_add_listener(registry, &listener, &names);
    // The callbacks run inside this wait; without it names would come back empty.
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return names;
}

} // namespace copperkin::platform
