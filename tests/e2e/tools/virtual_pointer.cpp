// A pointing device for the end-to-end tests on a headless Wayland compositor, which has
// none: it lives as long as this runs, so the seat has a pointer, and moves and presses as
// told, one command a line on standard input:
//   to X Y         the pointer to (X, Y) of the output
//   by DX DY       the pointer moved by (DX, DY)
//   press B        button B (1 left, 2 middle, 3 right) down
//   release B      and up
// After each it writes "done" once the compositor has taken it.
// virtual_pointer OUTPUT_WIDTH OUTPUT_HEIGHT
#include "virtual-pointer-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

zwlr_virtual_pointer_manager_v1* manager = nullptr;
wl_seat* seat = nullptr;

void global(void*, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t)
{
    if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
}

void globalRemoved(void*, wl_registry*, std::uint32_t) {}

std::uint32_t linuxButton(int button)
{
    constexpr std::uint32_t left = 0x110, right = 0x111, middle = 0x112;
    return button == 3 ? right : button == 2 ? middle : left;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: virtual_pointer OUTPUT_WIDTH OUTPUT_HEIGHT\n");
        return 2;
    }
    const auto width = static_cast<std::uint32_t>(std::stoul(argv[1]));
    const auto height = static_cast<std::uint32_t>(std::stoul(argv[2]));
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "virtual_pointer: no Wayland display\n");
        return 1;
    }
    wl_registry* registry = wl_display_get_registry(display);
    static const wl_registry_listener listener{global, globalRemoved};
    wl_registry_add_listener(registry, &listener, nullptr);
    wl_display_roundtrip(display);
    if (!manager) {
        std::fprintf(stderr, "virtual_pointer: the compositor offers no virtual pointer\n");
        return 1;
    }
    zwlr_virtual_pointer_v1* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
    wl_display_roundtrip(display);
    std::uint32_t time = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        double a = 0, b = 0;
        words >> command >> a >> b;
        time += 10;
        if (command == "to")
            zwlr_virtual_pointer_v1_motion_absolute(pointer, time, static_cast<std::uint32_t>(a),
                                                    static_cast<std::uint32_t>(b), width, height);
        else if (command == "by")
            zwlr_virtual_pointer_v1_motion(pointer, time, wl_fixed_from_double(a), wl_fixed_from_double(b));
        else if (command == "press" || command == "release")
            zwlr_virtual_pointer_v1_button(pointer, time, linuxButton(static_cast<int>(a)),
                                           command == "press" ? WL_POINTER_BUTTON_STATE_PRESSED
                                                              : WL_POINTER_BUTTON_STATE_RELEASED);
        else
            continue;
        zwlr_virtual_pointer_v1_frame(pointer);
        wl_display_roundtrip(display);
        std::cout << "done" << std::endl;
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
