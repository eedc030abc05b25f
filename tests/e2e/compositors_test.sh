#!/usr/bin/env bash
# The coin on the Wayland compositors of the common desktops, headless, the program left to
# choose how it reaches them: one start per compositor, every case in turn. Where the
# compositor offers layer-shell (sway, labwc, KWin) the coin is a layer surface of Qt's own
# Wayland platform; GNOME's (mutter) offers none, and the coin goes through XWayland there.
# With no input device of their own, the compositors are driven by a virtual pointer of
# ours (tools/virtual_pointer.cpp, $E2E_VIRTUAL_POINTER); the screen is read with grim.
source "$(dirname "$0")/harness.sh"

readonly SAVED_LEFT=300 SAVED_TOP=200 DRAG_X=60 DRAG_Y=40 OUTPUT_WIDTH=1280 OUTPUT_HEIGHT=720
# At zoom 0.5 the coin covers (7.5, 13.5) to (292.5, 298.5) of its window.
readonly COIN_CENTRE_X=150 COIN_CENTRE_Y=156
readonly DESKTOP_COLOUR=2E8B57 ORDINARY_COLOUR=4080C0

# The compositors, how the program reaches each, and the cases each cannot show here.
#   kwin: KWin offers neither the screen capture grim reads nor the virtual pointer ours
#         is: the layer surface it is asked for and the preferences' window are shown, not
#         what KWin makes of them.
readonly COMPOSITORS="
sway    layer-shell
labwc   layer-shell
kwin    layer-shell transparent_corner_shows_the_desktop drag_moves_it_and_the_file_says_where transparent_corner_takes_no_press menu_opens menu_opens_again level_0_keeps_it_under_an_ordinary_window level_2_after_a_restart_keeps_its_place_over_an_ordinary_window
mutter  xwayland
"

# Every case of a layer surface, in the order they run on the one start. The menu opens twice
# in a row, and the drag comes after it: a quick second right-click is a press like the first,
# and a drag is measured from its press even when the compositor gave the coin no move of its
# own after the menu.
readonly LAYER_SHELL_CASES=(
    is_a_layer_surface_at_its_saved_place
    transparent_corner_shows_the_desktop
    menu_opens
    menu_opens_again
    level_0_keeps_it_under_an_ordinary_window
    drag_moves_it_and_the_file_says_where
    transparent_corner_takes_no_press
    level_2_after_a_restart_keeps_its_place_over_an_ordinary_window
    preferences_open_as_an_ordinary_window
)
# GNOME's offers no layer-shell.
readonly XWAYLAND_CASES=(comes_up_through_xwayland_at_its_saved_place drag_through_xwayland_moves_it_and_the_file_says_where)

# The Wayland requests the program made, which WAYLAND_DEBUG writes into its output, are
# the tests' to read, not the log's.
wayland_requests() { grep -a '^\[ *[0-9.]*\] ' "$E2E_TMP/program.log" 2>/dev/null || true; }
e2e_program_output() { grep -av '^\[ *[0-9.]*\] ' "$E2E_TMP/program.log" 2>/dev/null || true; }

compositor_socket() { ls "$XDG_RUNTIME_DIR" 2>/dev/null | grep -m1 '^wayland-[0-9]*$'; }

start_compositor() {
    local compositor="$1" config="$E2E_TMP/config"
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime" XDG_SESSION_TYPE=wayland
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    mkdir -p "$config"
    unset DISPLAY QT_QPA_PLATFORM
    export WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1
    case "$compositor" in
        sway)
            printf '%s\n' 'xwayland disable' "output * bg #$DESKTOP_COLOUR solid_color" \
                "output * resolution ${OUTPUT_WIDTH}x$OUTPUT_HEIGHT" 'default_border none' >"$config/sway"
            e2e_spawn sway --unsupported-gpu -c "$config/sway" >"$E2E_TMP/compositor.log" 2>&1
            ;;
        labwc)
            mkdir -p "$config/labwc"
            echo "swaybg -c '#$DESKTOP_COLOUR' >/dev/null 2>&1 &" >"$config/labwc/autostart"
            # labwc opens its own menu on a press on the desktop, which then takes the presses
            # after it: the tests' desktop opens none.
            cat >"$config/labwc/rc.xml" <<'LABWC'
<?xml version="1.0"?>
<labwc_config>
  <mouse>
    <default />
    <context name="Root">
      <mousebind button="Left" action="Press"><action name="None" /></mousebind>
      <mousebind button="Middle" action="Press"><action name="None" /></mousebind>
      <mousebind button="Right" action="Press"><action name="None" /></mousebind>
    </context>
  </mouse>
</labwc_config>
LABWC
            e2e_spawn labwc -C "$config/labwc" >"$E2E_TMP/compositor.log" 2>&1
            ;;
        kwin)
            e2e_start_session_bus
            e2e_spawn kwin_wayland --virtual --no-lockscreen --no-global-shortcuts --width "$OUTPUT_WIDTH" \
                --height "$OUTPUT_HEIGHT" >"$E2E_TMP/compositor.log" 2>&1
            ;;
        mutter)
            # Its XWayland wants the sockets' folder as an X server leaves it, open to all,
            # whatever an earlier server made of it; mutter tells its own child where the
            # displays are and how to be let in.
            mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix
            e2e_start_session_bus
            e2e_spawn mutter --wayland --headless --virtual-monitor "${OUTPUT_WIDTH}x$OUTPUT_HEIGHT" -- \
                bash -c 'echo "$DISPLAY $XAUTHORITY" >"$1"; exec sleep 1000' displays "$E2E_TMP/displays" \
                >"$E2E_TMP/compositor.log" 2>&1
            E2E_WAIT=$((E2E_WAIT * 3)) e2e_wait_until test -s "$E2E_TMP/displays" \
                || e2e_fail "mutter did not start: $(cat "$E2E_TMP/compositor.log")"
            read -r DISPLAY XAUTHORITY <"$E2E_TMP/displays"
            export DISPLAY XAUTHORITY
            # It looks after the X windows: the coin is placed once it has taken it on.
            e2e_window_manager mutter
            ;;
    esac
    E2E_WAIT=$((E2E_WAIT * 3)) e2e_wait_until compositor_socket >/dev/null \
        || e2e_fail "$compositor did not start: $(cat "$E2E_TMP/compositor.log")"
    export WAYLAND_DISPLAY="$(compositor_socket)"
    E2E_DISPLAY_UP=1
}

# The pointer: commands to tools/virtual_pointer.cpp, each waited for.
POINTER_ACKS=0
start_pointer() {
    mkfifo "$E2E_TMP/pointer"
    e2e_spawn bash -c 'exec "$1" "$2" "$3" <"$4" >"$5" 2>&1' pointer "${E2E_VIRTUAL_POINTER:?}" \
        "$OUTPUT_WIDTH" "$OUTPUT_HEIGHT" "$E2E_TMP/pointer" "$E2E_TMP/pointer.log"
    exec {POINTER}>"$E2E_TMP/pointer"
}
pointer_acked() { (($(grep -c '^done$' "$E2E_TMP/pointer.log" 2>/dev/null) >= POINTER_ACKS)); }
pointer() {
    echo "$*" >&"$POINTER"
    POINTER_ACKS=$((POINTER_ACKS + 1))
    e2e_wait_until pointer_acked || e2e_fail "the pointer did not $*: $(cat "$E2E_TMP/pointer.log")"
    # Qt takes the compositor's events in its own time.
    sleep 0.05
}
click() {
    pointer press "$1"
    pointer release "$1"
}
# grim draws the pointer into its pictures: it goes to a corner, away from the pixels read.
pointer_away() { pointer to 20 700; }

# grim reads the compositor's output; a pixel as RRGGBB.
pixel_at() { grim -g "$1,$2 1x1" -t ppm - | tail -c 3 | od -An -tx1 | tr -d ' \n' | tr a-f A-F; }
capture_screen() {
    local picture="${E2E_CAPTURES:-$PWD}/$(basename "$0" .sh).$1.png"
    mkdir -p "$(dirname "$picture")"
    grim "$picture" 2>/dev/null && echo "the screen: $picture" >&2
}
# On a failure, the screen and the program's Wayland requests and events.
e2e_capture_screen() {
    [[ "$COMPOSITOR" == kwin ]] || capture_screen "$COMPOSITOR.$1"
    local log="${E2E_CAPTURES:-$PWD}/$(basename "$0" .sh).$COMPOSITOR.$1.wayland.log"
    wayland_requests >"$log" && echo "the program's Wayland messages: $log" >&2
}

# Within a few levels a channel.
near() {
    local shift
    for shift in 16 8 0; do
        (((0x$1 >> shift & 255) - (0x$2 >> shift & 255) <= 4 && (0x$2 >> shift & 255) - (0x$1 >> shift & 255) <= 4)) \
            || return 1
    done
}
PLACE_LEFT=$SAVED_LEFT PLACE_TOP=$SAVED_TOP
centre_pixel() { pixel_at $((PLACE_LEFT + COIN_CENTRE_X)) $((PLACE_TOP + COIN_CENTRE_Y)); }
# Copper: more red than green, more green than blue.
is_copper() { local p="$1"; ((0x${p:0:2} > 0x${p:2:2} && 0x${p:2:2} > 0x${p:4:2})); }
coin_shows() { is_copper "$(centre_pixel)"; }
coin_is_covered() { [[ "$(centre_pixel)" == "$ORDINARY_COLOUR" ]]; }

layer_surface_made() { wayland_requests | grep -q 'zwlr_layer_shell_v1[@#][0-9]*\.get_layer_surface('; }
# set_margin(top, right, bottom, left)
last_margins() { wayland_requests | sed -n 's/.*zwlr_layer_surface_v1[@#][0-9]*\.set_margin(\(.*\))$/\1/p' | tail -n1; }

case_is_a_layer_surface_at_its_saved_place() {
    e2e_wait_until layer_surface_made || e2e_fail "no layer surface: $(e2e_program_output)"
    grep -q "/platforms/libqwayland[^/]*\.so\$" "/proc/$COIN_PID/maps" || e2e_fail "the program is not on Qt's Wayland platform"
    e2e_expect_eq "$(last_margins)" "$SAVED_TOP, 0, 0, $SAVED_LEFT" "the layer surface's margins"
    [[ "$COMPOSITOR" == kwin ]] || e2e_wait_until coin_shows || e2e_fail "no copper at the coin's centre: $(centre_pixel)"
    [[ "$COMPOSITOR" == kwin ]] || capture_screen "$COMPOSITOR.at_its_saved_place"
}

# The window's own top-left corner against the desktop just left of the window.
corner_pixels() { echo "$(pixel_at $((SAVED_LEFT + 1)) $((SAVED_TOP + 1))) $(pixel_at $((SAVED_LEFT - 1)) $((SAVED_TOP + 1)))"; }
case_transparent_corner_shows_the_desktop() {
    local corner desktop
    read -r corner desktop <<<"$(corner_pixels)"
    near "$corner" "$desktop" || e2e_fail "the coin's transparent corner against the desktop beside it: $corner $desktop"
}

popups_made() { wayland_requests | grep -c 'get_popup(' || true; }
# The menu's rows are drawn beside and below the point of the click.
menu_pixel() { pixel_at $((PLACE_LEFT + COIN_CENTRE_X + 40)) $((PLACE_TOP + COIN_CENTRE_Y + 10)); }
menu_shows() { ! is_copper "$(menu_pixel)"; }
menu_is_gone() { is_copper "$(menu_pixel)"; }

# A drag from the window's transparent corner is the desktop's: the coin stays.
case_transparent_corner_takes_no_press() {
    local margins
    margins="$(last_margins)"
    pointer to $((PLACE_LEFT + 3)) $((PLACE_TOP + 3))
    pointer press 1
    pointer by 30 30
    pointer release 1
    pointer_away
    sleep 0.3
    e2e_expect_eq "$(last_margins)" "$margins" "the margins after a drag from the transparent corner"
    e2e_expect_eq "$(e2e_setting maximiseFormX) $(e2e_setting maximiseFormY)" " $PLACE_LEFT  $PLACE_TOP" \
        "the saved place after a drag from the transparent corner"
}

case_menu_opens() {
    local before
    before="$(popups_made)"
    pointer to $((SAVED_LEFT + COIN_CENTRE_X)) $((SAVED_TOP + COIN_CENTRE_Y))
    click 3
    e2e_wait_until bash -c "(( \$(grep -ac 'get_popup(' '$E2E_TMP/program.log') > $before ))" \
        || e2e_fail "no menu after the right-click"
    e2e_wait_until menu_shows || e2e_fail "the menu was not drawn: $(menu_pixel)"
    pointer_away
    click 1
    e2e_wait_until menu_is_gone || e2e_fail "a click elsewhere left the menu up"
}

case_menu_opens_again() { case_menu_opens; }

ordinary_window_covers() { [[ "$(pixel_at 1000 600)" == "$ORDINARY_COLOUR" ]]; }
start_ordinary_window() {
    e2e_spawn foot --maximized -o "colors.background=$ORDINARY_COLOUR" -o colors.alpha=1.0 sleep 1000 \
        >"$E2E_TMP/foot.log" 2>&1
    ORDINARY=$!
    e2e_wait_until ordinary_window_covers || e2e_fail "the ordinary window was not drawn: $(cat "$E2E_TMP/foot.log")"
}

case_level_0_keeps_it_under_an_ordinary_window() {
    start_ordinary_window
    e2e_wait_until coin_is_covered || e2e_fail "the coin lies over an ordinary window at windowLevel 0"
    # A click where it lies goes to the ordinary window and leaves the coin below.
    pointer to $((SAVED_LEFT + COIN_CENTRE_X)) $((SAVED_TOP + COIN_CENTRE_Y))
    click 1
    pointer_away
    sleep 0.3
    coin_is_covered || e2e_fail "the coin came over an ordinary window at windowLevel 0"
    kill "$ORDINARY"
    e2e_wait_until coin_shows || e2e_fail "the coin did not show once the ordinary window went"
}

case_drag_moves_it_and_the_file_says_where() {
    local step
    pointer to $((SAVED_LEFT + COIN_CENTRE_X - 5)) $((SAVED_TOP + COIN_CENTRE_Y))
    pointer by 5 0
    pointer press 1
    for step in 1 2 3 4; do pointer by $((DRAG_X / 4)) $((DRAG_Y / 4)); done
    pointer release 1
    pointer_away
    PLACE_LEFT=$((SAVED_LEFT + DRAG_X)) PLACE_TOP=$((SAVED_TOP + DRAG_Y))
    e2e_wait_until bash -c "grep -q '^maximiseFormY= $PLACE_TOP'\$'\\r' '$SETTINGS_FILE'" \
        || e2e_fail "no position saved after the drag: $(e2e_setting maximiseFormX) $(e2e_setting maximiseFormY)"
    e2e_expect_eq "$(e2e_setting maximiseFormX) $(e2e_setting maximiseFormY)" " $PLACE_LEFT  $PLACE_TOP" "saved place"
    e2e_expect_eq "$(last_margins)" "$PLACE_TOP, 0, 0, $PLACE_LEFT" "the margins after the drag"
    e2e_wait_until coin_shows || e2e_fail "no copper at the dragged coin's centre: $(centre_pixel)"
    capture_screen "$COMPOSITOR.after_the_drag"
}

# Ended as Close (SIGTERM), started again with windowLevel 2.
case_level_2_after_a_restart_keeps_its_place_over_an_ordinary_window() {
    kill "$COIN_PID"
    e2e_wait_until bash -c "! kill -0 $COIN_PID 2>/dev/null" || e2e_fail "the program did not end on SIGTERM"
    sed -i 's/^windowLevel=0\r$/windowLevel=2\r/' "$SETTINGS_FILE"
    E2E_SETTINGS_FILE_WRITTEN=""
    launch_native
    e2e_wait_until layer_surface_made || e2e_fail "no layer surface after the restart"
    e2e_expect_eq "$(last_margins)" "$PLACE_TOP, 0, 0, $PLACE_LEFT" "the margins after the restart"
    e2e_wait_until coin_shows || e2e_fail "the coin did not come back at $PLACE_LEFT, $PLACE_TOP"
    start_ordinary_window
    sleep 0.5
    coin_shows || e2e_fail "the coin lies under an ordinary window at windowLevel 2: $(centre_pixel)"
    kill "$ORDINARY"
}

case_comes_up_through_xwayland_at_its_saved_place() {
    e2e_wait_for_coin_window
    grep -q "/platforms/libqxcb[^/]*\.so\$" "/proc/$COIN_PID/maps" || e2e_fail "the program did not go through XWayland"
    ! layer_surface_made || e2e_fail "the program made a layer surface"
    coin_at_saved_place() { [[ "$(e2e_window_geometry | cut -d' ' -f1,2)" == "$SAVED_LEFT $SAVED_TOP" ]]; }
    e2e_wait_until coin_at_saved_place || e2e_fail "placed at $(e2e_window_geometry)"
}

# xdotool's input, through XWayland's test extension.
case_drag_through_xwayland_moves_it_and_the_file_says_where() {
    local left=$((SAVED_LEFT + DRAG_X)) top=$((SAVED_TOP + DRAG_Y))
    e2e_drag $((SAVED_LEFT + COIN_CENTRE_X)) $((SAVED_TOP + COIN_CENTRE_Y)) "$DRAG_X" "$DRAG_Y"
    e2e_wait_until bash -c "grep -q '^maximiseFormY= $top'\$'\\r' '$SETTINGS_FILE'" || e2e_fail "no position saved after the drag"
    e2e_expect_eq "$(e2e_setting maximiseFormX) $(e2e_setting maximiseFormY)" " $left  $top" "saved place"
    e2e_expect_eq "$(e2e_window_geometry | cut -d' ' -f1,2)" "$left $top" "the coin's place after the drag"
}

toplevels_made() { wayland_requests | grep -c 'xdg_surface[@#][0-9]*\.get_toplevel(' || true; }

case_preferences_open_as_an_ordinary_window() {
    local before
    before="$(toplevels_made)"
    e2e_run_program preferences
    e2e_wait_until bash -c "(( \$(grep -ac 'xdg_surface[@#][0-9]*\.get_toplevel(' '$E2E_TMP/program.log') > $before ))" \
        || e2e_fail "the preferences did not open as an ordinary window"
}

launch_native() {
    E2E_PROGRAM_ENVIRONMENT=(WAYLAND_DEBUG=client)
    e2e_launch_program
}

coin_on_compositor() {
    COMPOSITOR="$1"
    local path unprovable case cases
    read -r path unprovable <<<"$(sed -n "s/^$COMPOSITOR *//p" <<<"$COMPOSITORS")"
    start_compositor "$COMPOSITOR"
    e2e_settings gaugeSize=50 "maximiseFormX= $SAVED_LEFT" "maximiseFormY= $SAVED_TOP" windowLevel=0 showTaskbar=0 \
        enableSounds=0
    if [[ "$path" == layer-shell ]]; then
        cases=("${LAYER_SHELL_CASES[@]}")
        [[ "$COMPOSITOR" == kwin ]] || start_pointer
    else
        cases=("${XWAYLAND_CASES[@]}")
    fi
    launch_native
    for case in "${cases[@]}"; do
        if [[ " $unprovable " == *" $case "* ]]; then
            echo "not shown on $COMPOSITOR: $case"
            continue
        fi
        "case_$case"
        echo "ok: $case (at ${SECONDS} s)"
    done
}

test_sway() { coin_on_compositor sway; }
test_labwc() { coin_on_compositor labwc; }
test_kwin() { coin_on_compositor kwin; }
test_mutter() { coin_on_compositor mutter; }

e2e_main "$@"
