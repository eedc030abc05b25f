#pragma once
// The pointer's motion as the Wayland compositor reports it (relative-pointer), summed. A
// surface's own pointer positions are relative to the surface, which a drag moves; some
// compositors keep them relative to where the surface was at the press. The summed motion
// knows no surface.
#include <QPointF>

#include <optional>

struct wl_pointer;
struct wl_registry;
struct zwp_relative_pointer_manager_v1;
struct zwp_relative_pointer_v1;

namespace copperkin::platform {

class WaylandPointerTravel {
public:
    // Asks Qt's connection for the compositor's relative-pointer manager.
    WaylandPointerTravel();
    ~WaylandPointerTravel();
    WaylandPointerTravel(const WaylandPointerTravel&) = delete;
    WaylandPointerTravel& operator=(const WaylandPointerTravel&) = delete;

    // The motion summed since it was first asked for, while one of the program's surfaces
    // had the pointer; nothing where the compositor reports no such motion.
    std::optional<QPointF> travelled();

    // For the protocol's listeners.
    void managerAnnounced(wl_registry* registry, unsigned name, unsigned version);
    void moved(double dx, double dy) { travelled_ += QPointF(dx, dy); }

private:
    wl_registry* registry_ = nullptr;
    zwp_relative_pointer_manager_v1* manager_ = nullptr;
    zwp_relative_pointer_v1* relative_ = nullptr;
    wl_pointer* pointer_ = nullptr; // the seat's pointer the relative one follows
    QPointF travelled_;
};

} // namespace copperkin::platform
