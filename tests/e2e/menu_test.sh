#!/usr/bin/env bash
# The coin's right-click menu on a real desktop: opened with the right button,
# chosen with the keyboard. Hide, then a second copy started with "unhide"; the
# preferences from a second copy started with "preferences", or from such a start
# alone; About put away with Escape; Lock with its sound; and Close.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/coin_menu.sh"
source "$(dirname "$0")/prefs_window.sh"

# At zoom 0.5 the coin covers (7.5, 13.5) to (292.5, 298.5) of its window.
readonly COIN_CENTRE_X=150 COIN_CENTRE_Y=156

coin_pixel() {
    if [[ -n "${E2E_WINE_PREFIX:-}" ]]; then
        # Under Wine, what the program drew: the X compositor beside Wine has (twice in
        # some 180 runs) gone on showing the hidden coin although its window held the
        # unhidden one again. Windows composes its windows itself.
        e2e_coin_window_pixel_at "$COIN_CENTRE_X" "$COIN_CENTRE_Y"
        return
    fi
    local left top
    read -r left top _ <<<"$(e2e_window_geometry)"
    e2e_pixel_at $((left + COIN_CENTRE_X)) $((top + COIN_CENTRE_Y))
}
coin_pixel_is() { [[ "$(coin_pixel)" == "$1" ]]; }
# Copper: more red than green, more green than blue. Neither the grey desktop behind a hidden
# coin, nor a transparent (hidden) or not yet painted window is.
coin_is_drawn() {
    local pixel
    pixel="$(coin_pixel)"
    [[ "$pixel" =~ ^[0-9A-F]{6}$ ]] && ((0x${pixel:0:2} > 0x${pixel:2:2} && 0x${pixel:2:2} > 0x${pixel:4:2}))
}
coin_is_not_drawn() { ! coin_is_drawn; }
setting_is() { [[ "$(e2e_setting "$1")" == "$2" ]]; }
no_unhide_line() { ! grep -q '^unhide=' "$SETTINGS_FILE"; }
no_preferences_request() { ! grep -q '^openPreferences=' "$SETTINGS_FILE"; }

test_hide_then_unhide_from_a_second_copy() {
    # Sixty minutes of hiding: only the second copy's request can bring it back.
    e2e_settings gaugeSize=50 "maximiseFormX= 100" "maximiseFormY= 100" hidingTime=5 enableSounds=0
    local shown
    e2e_start_program
    e2e_wait_until coin_is_drawn || e2e_fail "the coin was never drawn: $(coin_pixel)"
    shown="$(coin_pixel)"

    choose_from_bottom 2 # Hide Widget for 60 min., just above Close Widget
    e2e_wait_until setting_is widgetHidden 1 || e2e_fail "Hide did not save widgetHidden=1"
    if ! e2e_wait_until coin_is_not_drawn; then
        e2e_capture_coin_window hidden
        e2e_fail "the coin is still drawn after Hide"
    fi

    e2e_run_program unhide || e2e_fail "the unhide copy failed: $(cat "$E2E_TMP/second.log")"
    e2e_expect_eq "$(e2e_setting widgetHidden)" 1 "widgetHidden after the unhide copy ran"
    # The request is polled every 6 s; the usual allowance comes on top for a busy machine.
    E2E_WAIT=$((6 + E2E_WAIT)) e2e_wait_until no_unhide_line \
        || e2e_fail "the running copy did not take the unhide request within the poll"
    if ! e2e_wait_until coin_pixel_is "$shown"; then
        e2e_capture_coin_window unhidden
        e2e_fail "the coin did not come back with the unhide request"
    fi
    kill -0 "$COIN_PID" || e2e_fail "the running copy ended"
}

test_preferences_from_a_second_copy() {
    e2e_settings enableSounds=0
    e2e_start_program
    find_prefs_window && e2e_fail "the preferences were open before the second copy asked"
    e2e_run_program preferences || e2e_fail "the preferences copy failed: $(cat "$E2E_TMP/second.log")"
    E2E_WAIT=$((6 + E2E_WAIT)) e2e_wait_until find_prefs_window \
        || e2e_fail "the running copy did not open its preferences within the poll"
    e2e_wait_until no_preferences_request || e2e_fail "the request stayed in the settings file"
    kill -0 "$COIN_PID" || e2e_fail "the running copy ended"
}

test_preferences_start_with_none_running() {
    e2e_settings enableSounds=0
    e2e_start_program preferences
    e2e_wait_until find_prefs_window || e2e_fail "the start did not open its preferences"
    no_preferences_request || e2e_fail "the start left a request in the settings file"
}

no_about_card() { ! e2e_about_card >/dev/null; }

test_about_card_goes_with_escape() {
    e2e_settings gaugeSize=50 "maximiseFormX= 100" "maximiseFormY= 100" enableSounds=0
    e2e_start_program
    open_menu_on_the_coin
    xdotool key Down Return # About, the first row
    e2e_wait_until e2e_about_card >/dev/null || e2e_fail "no About card"
    # Shown, it has the keys: Escape goes to it, and it fades out.
    e2e_wait_until bash -c "[[ \"\$(xdotool getwindowfocus getwindowname 2>/dev/null)\" == 'planet Widget' ]]" \
        || e2e_fail "the About card did not take the keys"
    xdotool key Escape
    e2e_wait_until no_about_card || e2e_fail "Escape did not put the About card away"
}

test_close_saves_position_and_exits_cleanly() {
    e2e_settings gaugeSize=50 "maximiseFormX= 100" "maximiseFormY= 100" enableSounds=0
    e2e_start_program
    local left=400 top=300
    if [[ -n "${E2E_WINE_PREFIX:-}" ]]; then
        # Wine does not tell a program of a move its window manager makes: there the
        # position saved by Close is the one the program gave its window.
        left=100 top=100
    else
        # Moved by the window manager, not by a drag: nothing has saved this position yet.
        xdotool windowmove "$COIN_WINDOW" 400 300
        e2e_wait_until bash -c '[[ "$(xdotool getwindowgeometry '"$COIN_WINDOW"' | sed -n "s/.*Position: \([0-9]*,[0-9]*\).*/\1/p")" == 400,300 ]]'
        e2e_expect_eq "$(e2e_setting maximiseFormX)" " 100" "left before Close"
    fi

    choose_from_bottom 1 # Close Widget
    local status=0
    wait "$COIN_PID" || status=$?
    e2e_expect_eq "$status" 0 "exit status"
    e2e_expect_eq "$(e2e_setting maximiseFormX)" " $left" "left saved by Close"
    e2e_expect_eq "$(e2e_setting maximiseFormY)" " $top" "top saved by Close"
}

coin_is_at() {
    [[ "$(xdotool getwindowgeometry "$COIN_WINDOW" | sed -n 's/.*Position: \([0-9]*,[0-9]*\).*/\1/p')" == "$1" ]]
}

# A logout (SIGTERM) or a closed terminal (SIGHUP) ends the program as Close does: the
# position is saved, and the lock is given back, so the next start is not turned away.
test_signals_end_it_as_close_does() {
    e2e_settings gaugeSize=50 "maximiseFormX= 100" "maximiseFormY= 100" enableSounds=0 firstTimeRun=false
    local signal left=300 status
    for signal in TERM HUP TERM; do
        e2e_start_program
        e2e_no_settings_file # the next start reads what this one left
        # Moved by the window manager, not by a drag: only the shutdown saves this.
        xdotool windowmove "$COIN_WINDOW" "$left" 200
        e2e_wait_until coin_is_at "$left,200" || e2e_fail "the coin did not move to $left,200"
        kill -s "$signal" "$COIN_PID"
        status=0
        wait "$COIN_PID" || status=$?
        e2e_expect_eq "$status" 0 "exit status after SIG$signal"
        e2e_expect_eq "$(e2e_setting maximiseFormX)" " $left" "left saved at SIG$signal"
        e2e_expect_eq "$(e2e_setting maximiseFormY)" " 200" "top saved at SIG$signal"
        left=$((left + 100))
    done
}

player_loaded() { grep -q '/copperkin-sound\.so$' "/proc/$COIN_PID/maps"; }

test_first_sound_loads_the_player() {
    e2e_settings gaugeSize=50 "maximiseFormX= 100" "maximiseFormY= 100" enableSounds=1
    e2e_start_program
    ! player_loaded || e2e_fail "the sound player was loaded before any sound"
    choose_from_bottom 3 # Lock Widget, which plays lock.wav first
    e2e_wait_until bash -c "grep -q '^preventDragging=1' '$SETTINGS_FILE'" || e2e_fail "the lock was not taken"
    e2e_wait_until player_loaded || e2e_fail "no sound player after the lock's sound: $(cat "$E2E_TMP/program.log")"
    ! grep -q "Sounds are off" "$E2E_TMP/program.log" || e2e_fail "$(cat "$E2E_TMP/program.log")"
}

e2e_main "$@"
