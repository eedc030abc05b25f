#!/usr/bin/env bash
# The coin on the window managers of the common Linux desktops, at a laptop's and a
# monitor's screen size: one start per window manager and screen, every case in turn.
# A test is named <window manager>_<screen>, e.g. xfwm4_1366x768.
source "$(dirname "$0")/harness.sh"

readonly SAVED_LEFT=300 SAVED_TOP=200 DRAG_X=60 DRAG_Y=40
# At zoom 0.5 the coin covers (7.5, 13.5) to (292.5, 298.5) of its window.
readonly COIN_CENTRE_X=150 COIN_CENTRE_Y=156

# The window managers, and the cases each cannot show here.
#   kwin: KWin 5.27 composites only with OpenGL, which it does not get on Xvfb, so
#         transparent pixels stay black under it.
readonly WINDOW_MANAGERS="
openbox
xfwm4
kwin     transparent_corner_shows_the_desktop
mutter
marco
icewm
fluxbox
"

# Every case, in the order they run on the one start; each leaves the coin as it found it,
# except the drag and the reload, which come last.
readonly CASES=(
    comes_up_at_its_saved_place
    is_not_on_the_taskbar
    transparent_corner_shows_the_desktop
    menu_opens
    about_card_stays_off_the_taskbar_each_time
    level_0_keeps_it_under_an_ordinary_window
    drag_moves_it_and_the_file_says_where
    level_2_after_a_reload_keeps_its_place_over_an_ordinary_window
)

coin_place() { e2e_window_geometry | cut -d' ' -f1,2; }
coin_is_at() { [[ "$(coin_place)" == "$1 $2" ]]; }
setting_is() { [[ "$(e2e_setting "$1")" == "$2" ]]; }
coin_centre_pixel() {
    local left top
    read -r left top _ <<<"$(e2e_window_geometry)"
    e2e_pixel_at $((left + COIN_CENTRE_X)) $((top + COIN_CENTRE_Y))
}

case_comes_up_at_its_saved_place() {
    # Some managers place a window a moment after they show it: wait for it to settle.
    e2e_wait_until coin_is_at "$SAVED_LEFT" "$SAVED_TOP" || e2e_fail "placed at $(coin_place)"
    sleep 0.5
    e2e_expect_eq "$(coin_place)" "$SAVED_LEFT $SAVED_TOP" "the coin's place after the start"
}

has_state() { grep -q "$1" <<<"$(e2e_wm_states)"; }

case_is_not_on_the_taskbar() {
    e2e_wait_until has_state _NET_WM_STATE_SKIP_TASKBAR || e2e_fail "no skip-taskbar state: $(e2e_wm_states)"
}

# The window's own top-left corner against the desktop just left of the window, two
# pixels apart so that a patterned root would match as well.
corner_pixels() {
    local left top
    read -r left top _ <<<"$(e2e_window_geometry)"
    echo "$(e2e_pixel_at $((left + 1)) $((top + 1))) $(e2e_pixel_at $((left - 1)) $((top + 1)))"
}
# Within a few levels a channel: some desktops' backgrounds are dithered.
corner_shows_the_desktop() {
    local corner desktop shift
    read -r corner desktop <<<"$(corner_pixels)"
    for shift in 16 8 0; do
        (((0x$corner >> shift & 255) - (0x$desktop >> shift & 255) <= 4 &&
          (0x$desktop >> shift & 255) - (0x$corner >> shift & 255) <= 4)) || return 1
    done
}

case_transparent_corner_shows_the_desktop() {
    # The compositor draws the window a moment after it shows.
    e2e_wait_until corner_shows_the_desktop \
        || e2e_fail "the transparent corner against the desktop beside it: $(corner_pixels)"
}

menu_is_closed() { ! e2e_menu_is_open; }

case_menu_opens() {
    e2e_open_menu $((SAVED_LEFT + COIN_CENTRE_X)) $((SAVED_TOP + COIN_CENTRE_Y))
    xdotool key Escape
    e2e_wait_until menu_is_closed || e2e_fail "the menu stayed open"
}

about_card_is_gone() { ! e2e_about_card >/dev/null; }
about_card_is_off_the_taskbar() { grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$(xprop -id "$(e2e_about_card)" _NET_WM_STATE)"; }

# A window manager drops a window's states when the window is hidden: the card's second
# showing proves that they are asked for again.
case_about_card_stays_off_the_taskbar_each_time() {
    local showing left top
    for showing in first second; do
        e2e_open_menu $((SAVED_LEFT + COIN_CENTRE_X)) $((SAVED_TOP + COIN_CENTRE_Y))
        xdotool key Down Return # About
        e2e_wait_until e2e_about_card >/dev/null || e2e_fail "the About card did not show the $showing time"
        e2e_wait_until about_card_is_off_the_taskbar \
            || e2e_fail "the About card is on the taskbar the $showing time: $(xprop -id "$(e2e_about_card)" _NET_WM_STATE)"
        read -r left top _ <<<"$(e2e_window_geometry "$(e2e_about_card)")"
        e2e_pointer_to $((left + 100)) $((top + 100))
        xdotool click 1
        e2e_wait_until about_card_is_gone || e2e_fail "a click did not put the About card away"
    done
}

# An ordinary window over the coin's centre, all in one colour but for its text and button.
readonly ORDINARY_COLOUR=4080C0
ORDINARY=""
ordinary_window_drawn() {
    local left top
    read -r left top _ <<<"$(e2e_window_geometry "$ORDINARY")"
    [[ "$(e2e_pixel_at $((left + 450)) $((top + 100)))" == "$ORDINARY_COLOUR" ]]
}
start_ordinary_window() {
    e2e_spawn xmessage -geometry 500x500+$((SAVED_LEFT - 100))+$((SAVED_TOP - 100)) -name ordinary \
        -bg "#$ORDINARY_COLOUR" ordinary >/dev/null 2>&1
    # Found by its class, which it has alone: mutter 48's frame around it carries its title.
    e2e_wait_until bash -c 'xdotool search --onlyvisible --classname "^ordinary$" >/dev/null' \
        || e2e_fail "the ordinary window did not appear"
    ORDINARY="$(xdotool search --onlyvisible --classname '^ordinary$' | head -n1)"
    e2e_wait_until ordinary_window_drawn || e2e_fail "the ordinary window was not drawn"
}
coin_is_covered() { [[ "$(coin_centre_pixel)" == "$ORDINARY_COLOUR" ]]; }
coin_shows() { [[ "$(coin_centre_pixel)" != "$ORDINARY_COLOUR" ]]; }

case_level_0_keeps_it_under_an_ordinary_window() {
    start_ordinary_window
    e2e_wait_until coin_is_covered || e2e_fail "the coin lies over a new ordinary window at windowLevel 0"
    # Activated as a click would, the coin still stays in its layer below.
    xdotool windowactivate "$COIN_WINDOW" 2>/dev/null || true
    sleep 0.5
    coin_is_covered || e2e_fail "the coin came over an ordinary window at windowLevel 0"
}

case_drag_moves_it_and_the_file_says_where() {
    xdotool windowkill "$ORDINARY" 2>/dev/null || true
    e2e_wait_until coin_shows || e2e_fail "the coin did not show once the ordinary window went"
    e2e_drag $((SAVED_LEFT + COIN_CENTRE_X)) $((SAVED_TOP + COIN_CENTRE_Y)) "$DRAG_X" "$DRAG_Y"
    local left=$((SAVED_LEFT + DRAG_X)) top=$((SAVED_TOP + DRAG_Y))
    e2e_wait_until setting_is maximiseFormY " $top" || e2e_fail "no position saved after the drag"
    e2e_expect_eq "$(e2e_setting maximiseFormX) $(e2e_setting maximiseFormY)" " $left  $top" "saved place"
    e2e_expect_eq "$(coin_place)" "$left $top" "the coin's place after the drag"
}

coin_has_focus() { [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$COIN_WINDOW" ]]; }

case_level_2_after_a_reload_keeps_its_place_over_an_ordinary_window() {
    local left=$((SAVED_LEFT + DRAG_X)) top=$((SAVED_TOP + DRAG_Y))
    sed -i 's/^windowLevel=0\r$/windowLevel=2\r/' "$SETTINGS_FILE"
    e2e_pointer_to $((left + COIN_CENTRE_X)) $((top + COIN_CENTRE_Y))
    xdotool click 1
    e2e_wait_until coin_has_focus || e2e_fail "the coin did not take the focus from a click"
    local before="$COIN_WINDOW"
    xdotool key F5
    e2e_wait_until bash -c "! xwininfo -id $before >/dev/null 2>&1" || e2e_fail "F5 did not reload the coin"
    e2e_wait_for_coin_window
    e2e_wait_until has_state _NET_WM_STATE_ABOVE || e2e_fail "no above state after the reload: $(e2e_wm_states)"
    e2e_wait_until coin_is_at "$left" "$top" || e2e_fail "placed at $(coin_place) after the reload"
    start_ordinary_window
    xdotool windowactivate "$ORDINARY" 2>/dev/null || true
    sleep 0.5
    coin_shows || e2e_fail "the coin lies under an ordinary window at windowLevel 2"
    e2e_expect_eq "$(coin_place)" "$left $top" "the coin's place after the reload"
}

# The cases a window manager cannot show here.
unprovable_on() { sed -n "s/^$1 *//p" <<<"$WINDOW_MANAGERS"; }

coin_on_desktop() {
    local manager="$1" screen="$2" unprovable case
    unprovable="$(unprovable_on "$manager")"
    e2e_window_manager "$manager"
    e2e_screen "$screen"
    e2e_start_display
    xsetroot -solid '#2e8b57'
    e2e_settings gaugeSize=50 "maximiseFormX= $SAVED_LEFT" "maximiseFormY= $SAVED_TOP" windowLevel=0 showTaskbar=0 \
        enableSounds=0
    e2e_start_program
    for case in "${CASES[@]}"; do
        if [[ " $unprovable " == *" $case "* ]]; then
            echo "not shown on $manager: $case"
            continue
        fi
        "case_$case"
        echo "ok: $case (at ${SECONDS} s)"
    done
}

for manager in $(cut -d' ' -f1 <<<"$WINDOW_MANAGERS"); do
    for screen in 1920x1080 1366x768; do
        eval "test_${manager}_${screen}() { coin_on_desktop $manager $screen; }"
    done
done

e2e_main "$@"
