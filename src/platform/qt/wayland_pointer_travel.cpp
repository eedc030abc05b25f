#include "platform/qt/wayland_pointer_travel.h"

#include "relative-pointer-unstable-v1-client-protocol.h"

#include <QGuiApplication>

#include <cstring>

namespace copperkin::platform {
namespace {

QNativeInterface::QWaylandApplication* wayland()
{
    return qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>() : nullptr;
}

void global(void* travel, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version)
{
    if (std::strcmp(interface, zwp_relative_pointer_manager_v1_interface.name) == 0)
        static_cast<WaylandPointerTravel*>(travel)->managerAnnounced(registry, name, version);
}

void globalRemoved(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kRegistryListener{global, globalRemoved};

void relativeMotion(void* travel, zwp_relative_pointer_v1*, std::uint32_t, std::uint32_t, wl_fixed_t dx,
                    wl_fixed_t dy, wl_fixed_t, wl_fixed_t)
{
    static_cast<WaylandPointerTravel*>(travel)->moved(wl_fixed_to_double(dx), wl_fixed_to_double(dy));
}

const zwp_relative_pointer_v1_listener kMotionListener{relativeMotion};

} // namespace

WaylandPointerTravel::WaylandPointerTravel()
{
    // The registry's events come with Qt's own, in its event loop.
    if (auto* connection = wayland(); connection && connection->display()) {
        registry_ = wl_display_get_registry(connection->display());
        wl_registry_add_listener(registry_, &kRegistryListener, this);
    }
}

WaylandPointerTravel::~WaylandPointerTravel()
{
    if (relative_) zwp_relative_pointer_v1_destroy(relative_);
    if (manager_) zwp_relative_pointer_manager_v1_destroy(manager_);
    if (registry_) wl_registry_destroy(registry_);
}

void WaylandPointerTravel::managerAnnounced(wl_registry* registry, unsigned name, unsigned)
{
    if (manager_) return;
    manager_ = static_cast<zwp_relative_pointer_manager_v1*>(
        wl_registry_bind(registry, name, &zwp_relative_pointer_manager_v1_interface, 1));
}

std::optional<QPointF> WaylandPointerTravel::travelled()
{
    auto* connection = wayland();
    if (!manager_ || !connection) return std::nullopt;
    // The seat's pointer comes and goes with the seat's pointing devices.
    if (wl_pointer* pointer = connection->pointer(); pointer != pointer_) {
        if (relative_) zwp_relative_pointer_v1_destroy(relative_);
        relative_ = nullptr;
        pointer_ = pointer;
        if (pointer_) {
            relative_ = zwp_relative_pointer_manager_v1_get_relative_pointer(manager_, pointer_);
            zwp_relative_pointer_v1_add_listener(relative_, &kMotionListener, this);
        }
    }
    if (!relative_) return std::nullopt;
    return travelled_;
}

} // namespace copperkin::platform
