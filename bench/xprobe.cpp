// Measures a desktop program from outside, on the X display it runs on:
//   xprobe launch <program> [arguments...]
//     starts the program and prints "mapped_ms=<ms> pid=<pid>" once a top-level
//     window is mapped; the program goes on running.
//   xprobe notch <settings file> <button>
//     turns the wheel one notch (button 4 up, 5 down) with Ctrl held, at the pointer,
//     and prints "notch_ms=<ms>" once the file has been replaced. The time includes
//     starting xdotool, which sends the notch (about 25 ms here).
#include <xcb/xcb.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int launch(char** command)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "xprobe: no display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip: the server has the mask before the program can map anything.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // Not into our output, which the caller reads until it ends.
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        execvp(command[0], command);
        _exit(127);
    }
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        std::free(event);
        if (mapped) {
            std::printf("mapped_ms=%.1f pid=%d\n", msSince(start), child);
            return 0;
        }
    }
    return 1;
}

int notch(const char* file, const char* button)
{
    const std::filesystem::path path(file);
    const int watch = inotify_init();
    inotify_add_watch(watch, path.parent_path().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    // Ctrl is held before the clock starts; the notch's own click goes without
    // xdotool's pause after it.
    if (std::system("xdotool keydown ctrl") != 0) return 1;
    const Clock::time_point start = Clock::now();
    const std::string send = std::string("xdotool click --delay 0 ") + button;
    if (std::system(send.c_str()) != 0) return 1;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t length = read(watch, buffer, sizeof buffer);
        if (length <= 0) return 1;
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len && path.filename() == event->name) {
                std::printf("notch_ms=%.1f\n", msSince(start));
                return std::system("xdotool keyup ctrl") == 0 ? 0 : 1;
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "launch") == 0) return launch(argv + 2);
    if (argc == 4 && std::strcmp(argv[1], "notch") == 0) return notch(argv[2], argv[3]);
    std::fprintf(stderr, "usage: xprobe launch <program> [arguments...] | xprobe notch <settings file> <button>\n");
    return 2;
}
