#!/usr/bin/env bash
# On a Wayland desktop: weston, headless, with XWayland, instead of Xvfb. The program
# sees both WAYLAND_DISPLAY and DISPLAY and goes through XWayland, where its coin comes
# up as an X window. Weston's window manager puts X windows where it likes (it ignores
# the coin's saved place and its moves), and with no input device XWayland ends on the
# first synthetic click, so placing and dragging are tried under Xvfb only.
source "$(dirname "$0")/harness.sh"

xwayland_display() { sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$E2E_TMP/weston.log"; }
xwayland_announced() { [[ -n "$(xwayland_display)" ]]; }

# Weston's own window manager looks after the X windows: the harness starts none.
start_weston() {
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    e2e_spawn weston --backend=headless-backend.so --xwayland --socket=copperkin --width=1920 --height=1080 \
        --idle-time=0 >"$E2E_TMP/weston.log" 2>&1
    e2e_wait_until xwayland_announced || e2e_fail "weston did not start: $(cat "$E2E_TMP/weston.log")"
    export WAYLAND_DISPLAY=copperkin DISPLAY="$(xwayland_display)" XDG_SESSION_TYPE=wayland
    # The program's own choice, not the harness's, decides how it reaches the display.
    unset QT_QPA_PLATFORM
    e2e_no_window_manager
    E2E_DISPLAY_UP=1
}

qt_platform_loaded() { grep -q "/platforms/libq$1[^/]*\.so\$" "/proc/$COIN_PID/maps"; }

test_coin_comes_up_through_xwayland() {
    start_weston
    e2e_settings gaugeSize=50 "maximiseFormX= 100" "maximiseFormY= 100" enableSounds=0
    e2e_start_program
    qt_platform_loaded xcb || e2e_fail "the program did not go through XWayland: $(cat "$E2E_TMP/program.log")"
    ! qt_platform_loaded wayland || e2e_fail "the program loaded Qt's Wayland platform as well"
    kill -0 "$COIN_PID" || e2e_fail "the program ended"
}

e2e_main "$@"
