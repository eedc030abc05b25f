#!/usr/bin/env bash
# The coin on a real desktop: dragging, Ctrl+wheel, the lock, clicks through
# transparent pixels, and a turned screen.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/prefs_window.sh"

# At zoom 0.5 the coin covers (7.5, 13.5) to (292.5, 298.5) of its window.
readonly COIN_CENTRE_X=150 COIN_CENTRE_Y=156
readonly SCREEN_WIDTH=1920 SCREEN_HEIGHT=1080

setting_is() { [[ "$(e2e_setting "$1")" == "$2" ]]; }
coin_left_is() { [[ "$(e2e_window_geometry | cut -d' ' -f1)" == "$1" ]]; }

# The coin's window at (left, top), followed by further settings.
coin_at() {
    e2e_settings gaugeSize=50 "maximiseFormX= $1" "maximiseFormY= $2"
    shift 2
    e2e_settings "$@"
}

test_drag_stores_position() {
    coin_at 100 100
    e2e_start_program
    e2e_expect_eq "$(e2e_window_geometry | cut -d' ' -f1,2)" "100 100" "start position"
    e2e_drag $((100 + COIN_CENTRE_X)) $((100 + COIN_CENTRE_Y)) 200 100
    e2e_wait_until setting_is maximiseFormY " 200" || e2e_fail "no position saved after the drag"
    e2e_expect_eq "$(e2e_window_geometry | cut -d' ' -f1,2)" "300 200" "position after the drag"
    e2e_expect_eq "$(e2e_setting maximiseFormX)" " 300" "saved left"
    e2e_expect_eq "$(e2e_setting maximiseFormY)" " 200" "saved top"
}

test_locked_coin_stays() {
    coin_at 100 100 preventDragging=1
    e2e_start_program
    e2e_drag $((100 + COIN_CENTRE_X)) $((100 + COIN_CENTRE_Y)) 200 100
    # A Ctrl+wheel notch after the drag: once its size is saved, the drag was handled too.
    xdotool mousemove --sync $((100 + COIN_CENTRE_X)) $((100 + COIN_CENTRE_Y))
    xdotool keydown ctrl click 4 keyup ctrl
    e2e_wait_until setting_is gaugeSize 48 || e2e_fail "the wheel notch after the drag was not handled"
    e2e_expect_eq "$(e2e_window_geometry | cut -d' ' -f1,2)" "100 100" "position of a locked coin"
    e2e_expect_eq "$(e2e_setting maximiseFormX)" " 100" "saved left of a locked coin"
}

test_ctrl_wheel_resizes() {
    coin_at 100 100 scrollWheelDirection=0
    e2e_start_program
    # Windows sends the wheel to the window with the focus, which a new window takes a
    # moment after it shows.
    xdotool mousemove --sync $((100 + COIN_CENTRE_X)) $((100 + COIN_CENTRE_Y)) click 1
    e2e_wait_until coin_has_focus || e2e_fail "the coin did not take the focus from a click"
    xdotool keydown ctrl click 4 click 4 click 4 keyup ctrl
    e2e_wait_until setting_is gaugeSize 56 || true
    e2e_expect_eq "$(e2e_setting gaugeSize)" 56 "gaugeSize after three notches up"
}

has_settings_section() { grep -q '^\[Software\\Copperkin\]' "$SETTINGS_FILE" 2>/dev/null; }

coin_has_focus() { [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$COIN_WINDOW" ]]; }
setting_is_one_step_from_25() { [[ "$(e2e_setting gaugeSize)" == @(23|27) ]]; }
prefs_has_focus() { [[ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" == "Copperkin Preferences" ]]; }
# The preferences window, centred on the screen, drawn over what the screen's centre showed.
prefs_painted() {
    find_prefs_window && [[ "$(e2e_pixel_at $((SCREEN_WIDTH / 2)) $((SCREEN_HEIGHT / 2)))" != @("$1"|000000) ]]
}

# A first start: the settings file is made where the platform keeps a user's application
# data, the preferences window opens with the focus, a click on the coin takes the focus for
# good, and a wheel notch on the coin (at its first size, 25 %) lands in the file, one step
# either way as the wheel's direction is set.
test_first_start_makes_the_settings_file() {
    e2e_no_settings_file
    e2e_start_display
    local desktop left top
    desktop="$(e2e_pixel_at $((SCREEN_WIDTH / 2)) $((SCREEN_HEIGHT / 2)))"
    e2e_start_program
    e2e_wait_until has_settings_section || e2e_fail "no settings file at $SETTINGS_FILE"
    e2e_wait_until prefs_painted "$desktop" || e2e_fail "no preferences window drawn on the first start"
    e2e_wait_until prefs_has_focus || e2e_fail "the preferences window did not take the focus"
    read -r left top _ <<<"$(e2e_window_geometry)"
    # Windows sends the wheel to the window with the focus: one click gives it to the coin,
    # and nothing the start still had to do may take it back.
    xdotool mousemove --sync $((left + COIN_CENTRE_X / 2)) $((top + COIN_CENTRE_Y / 2)) click 1
    sleep 2
    coin_has_focus || e2e_fail "the coin did not keep the focus a click gave it: $(xdotool getwindowfocus getwindowname)"
    xdotool keydown ctrl click 5 keyup ctrl
    e2e_wait_until setting_is_one_step_from_25 || e2e_fail "no size saved after the wheel notch"
}

# Holds the program to about a sixth of a CPU, as a busy machine would, until stopped.
hold_program_back() {
    trap 'kill -CONT "$COIN_PID" 2>/dev/null; exit 0' TERM
    while kill -STOP "$COIN_PID" 2>/dev/null; do
        sleep 0.085
        kill -CONT "$COIN_PID" 2>/dev/null || break
        sleep 0.015
    done
}

# On a slow machine the user clicks the coin while the first start is still opening the
# preferences window: the click keeps the focus on the coin.
test_first_start_click_on_the_coin_keeps_the_focus() {
    e2e_no_settings_file
    e2e_start_display
    local desktop left top
    desktop="$(e2e_pixel_at $((SCREEN_WIDTH / 2)) $((SCREEN_HEIGHT / 2)))"
    e2e_launch_program
    e2e_spawn hold_program_back
    local holder=$!
    e2e_wait_for_coin_window
    read -r left top _ <<<"$(e2e_window_geometry)"
    xdotool mousemove --sync $((left + COIN_CENTRE_X / 2)) $((top + COIN_CENTRE_Y / 2)) click 1
    # Held back, the program takes some times longer to draw the window.
    E2E_WAIT=$((4 * E2E_WAIT)) e2e_wait_until prefs_painted "$desktop" \
        || e2e_fail "no preferences window drawn on the first start"
    kill "$holder"
    wait "$holder" || true
    sleep 2
    coin_has_focus || e2e_fail "the preferences window took the focus a click gave the coin: $(xdotool getwindowfocus getwindowname)"
}

# Right of the coin at zoom 0.5, inside it at zoom 0.8.
coin_pixel_beside() { e2e_pixel_at $((100 + 400)) $((100 + 312)); }
coin_pixel_beside_is_not() { [[ "$(coin_pixel_beside)" != "$1" ]]; }

test_f5_reloads_the_settings_file() {
    coin_at 100 100
    e2e_start_program
    local desktop
    desktop="$(coin_pixel_beside)"
    sed -i 's/^gaugeSize=50\r$/gaugeSize=80\r/' "$SETTINGS_FILE"
    xdotool mousemove --sync $((100 + COIN_CENTRE_X)) $((100 + COIN_CENTRE_Y)) click 1
    e2e_wait_until coin_has_focus || e2e_fail "the coin did not take the focus from a click"
    xdotool key F5
    e2e_wait_until coin_pixel_beside_is_not "$desktop" || e2e_fail "the coin kept its size after F5"
}

xev_saw_press() { grep -q ButtonPress "$E2E_TMP/xev.log"; }

pointer_passes_coin_window() { [[ "$(e2e_toplevel_at "$1" "$2")" != "$3" ]]; }

test_transparent_pixel_clicks_through() {
    # Another program's window lies under the coin's window, away from the coin.
    e2e_start_display
    stdbuf -oL xev -geometry 300x300+600+300 -name below >"$E2E_TMP/xev.log" 2>&1 &
    E2E_PIDS+=($!)
    local below
    e2e_wait_until bash -c 'xdotool search --onlyvisible --name "^below$" >/dev/null' \
        || e2e_fail "the window below (xev) did not appear: $(cat "$E2E_TMP/xev.log")"
    below="$(xdotool search --onlyvisible --name '^below$' | head -n1)"
    read -r bx by _ <<<"$(e2e_window_geometry "$below")"
    coin_at 0 0
    e2e_start_program
    local coin_toplevel
    coin_toplevel="$(e2e_toplevel_of "$COIN_WINDOW")"
    e2e_expect_eq "$(e2e_toplevel_at "$COIN_CENTRE_X" "$COIN_CENTRE_Y")" "$coin_toplevel" "window on the coin"
    # The input shape follows the first paint, which may come a moment after the window.
    e2e_wait_until pointer_passes_coin_window "$((bx + 150))" "$((by + 150))" "$coin_toplevel" \
        || e2e_fail "the coin's window takes the pointer on a transparent pixel"
    : >"$E2E_TMP/xev.log"
    xdotool click 1
    e2e_wait_until xev_saw_press || e2e_fail "the window below got no click through the transparent pixel"
}

add_mode() {
    xrandr --newmode "$1" 100 "${1%x*}" $((${1%x*} + 8)) $((${1%x*} + 16)) $((${1%x*} + 24)) \
        "${1#*x}" $((${1#*x} + 1)) $((${1#*x} + 2)) $((${1#*x} + 3)) >/dev/null
    xrandr --addmode screen "$1"
}

turn_screen() { xrandr --output screen --mode "$1" --fb "$1"; }

# The window manager itself pulls a window back onto a shrunken screen, so the
# turn is shown through the position locked for portrait.
test_turned_screen_takes_portrait_position() {
    e2e_screen 1920x1920
    e2e_start_display
    add_mode 1920x1080
    add_mode 1080x1920
    turn_screen 1920x1080
    coin_at 700 500 widgetPortrait=1 portraitHoffset=40 portraitYoffset=60
    e2e_start_program
    e2e_expect_eq "$(e2e_window_geometry | cut -d' ' -f1,2)" "700 500" "position in landscape"
    turn_screen 1080x1920
    # The screen is polled every 2.5 s; the usual allowance comes on top for a busy machine.
    E2E_WAIT=$((3 + E2E_WAIT)) e2e_wait_until coin_left_is 40 || e2e_fail "no placement after the turn: $(e2e_window_geometry)"
    e2e_expect_eq "$(e2e_window_geometry | cut -d' ' -f1,2)" "40 60" "position in portrait"
}

e2e_main "$@"
