#!/usr/bin/env bash
# The preferences window on a real desktop: opened from the coin's menu, changed
# with the mouse and the keyboard, saved; minimised and brought back by the menu.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/coin_menu.sh"
source "$(dirname "$0")/prefs_window.sh"

# At zoom 0.5 the coin covers (7.5, 13.5) to (292.5, 298.5) of its window.
readonly COIN_CENTRE_X=150 COIN_CENTRE_Y=156

setting_is() { [[ "$(e2e_setting "$1")" == "$2" ]]; }
coin_above() {
    xprop -id "$(e2e_toplevel_of "$COIN_WINDOW")" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_ABOVE \
        || xprop -id "$COIN_WINDOW" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_ABOVE
}

coin_takes_the_pointer_at() { [[ "$(e2e_toplevel_at "$1" "$2")" == "$(e2e_toplevel_of "$COIN_WINDOW")" ]]; }

test_size_and_window_level_changed_and_saved() {
    e2e_settings gaugeSize=50 windowLevel=1 lastSelectedTab=general "maximiseFormX= 100" "maximiseFormY= 100"
    e2e_start_program
    open_prefs_from_the_menu

    click_tab 1215 # Config.
    e2e_wait_until setting_is lastSelectedTab config || e2e_fail "the Config. tab was not chosen"
    # A click on the size slider's track, right of the handle, moves it one page (10) up.
    click_twips $((240 + 120 + 2400 + 5600)) $((1150 + 270 + 270 + 210))

    click_tab 6615 # Window
    e2e_wait_until setting_is lastSelectedTab window || e2e_fail "the Window tab was not chosen"
    open_list_at $((240 + 120 + 2400 + 600)) $((1150 + 270 + 300 + 150)) "window level list"
    xdotool key Down Return

    # Save, below the Window panel (6300 high).
    click_twips $((5980 + 660)) $((1150 + 6300 + 150 + 180))
    e2e_wait_until setting_is windowLevel 2 || e2e_fail "windowLevel was not saved"
    e2e_expect_eq "$(e2e_setting gaugeSize)" 60 "gaugeSize after one page up"
    e2e_wait_until coin_above || e2e_fail "the coin is not kept above the other windows"
}

# The window, loaded hidden at the start, shows the size the wheel gave the coin
# afterwards: saving another change keeps that size in the file and on the screen.
test_save_keeps_the_size_the_wheel_gave() {
    e2e_settings gaugeSize=50 scrollWheelDirection=0 windowLevel=1 lastSelectedTab=window \
        "maximiseFormX= 100" "maximiseFormY= 100"
    e2e_start_program
    xdotool mousemove --sync $((100 + COIN_CENTRE_X)) $((100 + COIN_CENTRE_Y))
    xdotool keydown ctrl click 4 click 4 click 4 keyup ctrl
    e2e_wait_until setting_is gaugeSize 56 || e2e_fail "the wheel did not resize the coin"

    open_prefs_from_the_menu
    open_list_at $((240 + 120 + 2400 + 600)) $((1150 + 270 + 300 + 150)) "window level list"
    xdotool key Down Return
    click_twips $((5980 + 660)) $((1150 + 6300 + 150 + 180)) # Save
    e2e_wait_until setting_is windowLevel 2 || e2e_fail "windowLevel was not saved"
    e2e_expect_eq "$(e2e_setting gaugeSize)" 56 "gaugeSize after Save"
    # At zoom 0.56 the coin reaches this point of its window; at 0.5 it would not.
    e2e_wait_until coin_takes_the_pointer_at $((100 + 310)) $((100 + 156)) || e2e_fail "the coin shrank at Save"
}

# With the keyboard alone: the coin's menu opened with Shift+F10 and the preferences
# chosen with the arrows; every panel reached with Ctrl+Tab; a setting changed and
# saved; Escape closes the window.
open_prefs_from_the_keyboard() {
    xdotool windowactivate --sync "$COIN_WINDOW"
    xdotool key shift+F10
    e2e_wait_until e2e_menu_is_open || e2e_fail "Shift+F10 on the coin opened no menu"
    xdotool key Down Down Return # Widget Preferences
    e2e_wait_until find_prefs_window || e2e_fail "no preferences window from the keyboard"
    e2e_wait_until prefs_viewable || e2e_fail "the preferences window is not shown"
}

# Ctrl+Tab through every panel and back to General; after each, the check given (if any)
# with the panel's name.
ctrl_tab_through_every_panel() {
    local tab
    for tab in config fonts sounds position development window about general; do
        xdotool key ctrl+Tab
        e2e_wait_until setting_is lastSelectedTab "$tab" || e2e_fail "Ctrl+Tab did not choose $tab"
        [[ $# -eq 0 ]] || "$1" "$tab"
    done
}

test_keyboard_only_walk() {
    e2e_settings gaugeSize=50 lastSelectedTab=general enableSounds=0 "maximiseFormX= 100" "maximiseFormY= 100"
    e2e_start_program
    open_prefs_from_the_keyboard
    ctrl_tab_through_every_panel
    xdotool key ctrl+Tab # Config.: the focus is on its tab, the size slider is next
    e2e_wait_until setting_is lastSelectedTab config || e2e_fail "Ctrl+Tab did not choose config"
    xdotool key Tab Right alt+s
    e2e_wait_until setting_is gaugeSize 51 || e2e_fail "the size changed from the keyboard was not saved"

    xdotool key Escape
    e2e_wait_until prefs_not_viewable || e2e_fail "Escape did not close the preferences"
}

prefs_frame() { e2e_window_geometry "$(e2e_toplevel_of "$PREFS_WINDOW")"; }
prefs_frame_on_screen() {
    local x y width height
    read -r x y width height <<<"$(prefs_frame)"
    ((x >= 0 && y >= 0 && x + width <= ${E2E_SCREEN%x*} && y + height <= ${E2E_SCREEN#*x}))
}
expect_prefs_on_screen() {
    e2e_wait_until prefs_frame_on_screen \
        || e2e_fail "on $1 the preferences window runs off the ${E2E_SCREEN} screen: $(prefs_frame)"
}

# At 150 % with a 14-point font the tallest panels are taller than the screen, and the
# window opens centred for the shorter first one: each panel chosen keeps the whole
# window, its frame too, on the screen, and its page scrolls instead.
test_every_panel_stays_on_the_screen_at_150_percent_with_a_larger_font() {
    export QT_SCALE_FACTOR=1.5
    e2e_settings gaugeSize=50 lastSelectedTab=general prefsFontSize=14 enableSounds=0 \
        "maximiseFormX= 100" "maximiseFormY= 100"
    e2e_start_program
    open_prefs_from_the_keyboard
    ctrl_tab_through_every_panel expect_prefs_on_screen
}

test_minimised_window_comes_back_from_the_menu() {
    e2e_settings gaugeSize=50 "maximiseFormX= 100" "maximiseFormY= 100"
    e2e_start_program
    open_prefs_from_the_menu
    xdotool windowminimize "$PREFS_WINDOW"
    e2e_wait_until prefs_not_viewable || e2e_fail "the window did not minimise"
    choose_widget_preferences
    e2e_wait_until prefs_viewable || e2e_fail "the minimised window was not brought back"
}

# The colour of one pixel of the window's client area, given in pixels.
client_pixel() {
    local origin_x origin_y
    read -r origin_x origin_y <<<"$(prefs_origin)"
    e2e_pixel_at $((origin_x + $1)) $((origin_y + $2))
}
client_pixel_is() { [[ "$(client_pixel "$1" "$2")" == "$3" ]]; }

test_schemes_by_colour_and_height_fitted_to_the_tab() {
    e2e_settings gaugeSize=50 skinTheme=light lastSelectedTab=sounds "maximiseFormX= 100" "maximiseFormY= 100"
    e2e_start_program
    open_prefs_from_the_menu
    # The Sounds panel is 1965 high: the client area ends 200 below the buttons under it.
    e2e_expect_eq "$(xwininfo -id "$PREFS_WINDOW" | sed -n 's/.*Height: *//p')" \
        $(((1150 + 1965 + 150 + 360 + 200) / 15)) "the window's height on the Sounds tab"
    e2e_wait_until client_pixel_is 5 5 F0F0F0 || e2e_fail "not light: $(client_pixel 5 5)"

    # The window's own menu, Theme Colours, then its second entry (the dark scheme).
    local origin_x origin_y height
    read -r origin_x origin_y <<<"$(prefs_origin)"
    height="$(xwininfo -id "$PREFS_WINDOW" | sed -n 's/.*Height: *//p')"
    e2e_open_menu $((origin_x + 30)) $((origin_y + height - 4)) # on the window's own background
    xdotool key Down Down Down Down Right Down Return
    e2e_wait_until client_pixel_is 5 5 D4D0C7 || e2e_fail "not dark: $(client_pixel 5 5)"
    e2e_wait_until setting_is skinTheme dark || e2e_fail "skinTheme was not stored"
}

test_start_at_login_entry_written_by_save() {
    e2e_settings gaugeSize=50 startup=0 lastSelectedTab=general "maximiseFormX= 100" "maximiseFormY= 100"
    e2e_start_program
    open_prefs_from_the_menu
    tick_start_at_login_and_save
    local expected="\"$E2E_PROGRAM\""
    # Windows sees the Unix file system as drive Z:.
    [[ -z "${E2E_WINE_PREFIX:-}" ]] || expected="\"Z:${E2E_PROGRAM//\//\\}\""
    e2e_wait_until start_at_login_command_is "$expected" \
        || e2e_fail "the start-at-login entry starts '$(start_at_login_command)', not $expected"
    e2e_expect_eq "$(e2e_setting startup)" 1 "startup after Save"
}

balloon_shown() { xdotool search --all --onlyvisible --pid "$COIN_PID" --name "^$1\$" >/dev/null 2>&1; }
balloon_gone() { ! balloon_shown "$1"; }

test_balloon_over_a_panel_comes_and_goes_with_the_pointer() {
    e2e_settings gaugeSize=50 enableTooltips=1 lastSelectedTab=config "maximiseFormX= 100" "maximiseFormY= 100"
    e2e_start_program
    open_prefs_from_the_menu
    local origin_x origin_y
    read -r origin_x origin_y <<<"$(prefs_origin)"
    # An empty part of the Configuration panel, below its check boxes; resting there.
    e2e_pointer_to $((origin_x + 3000 / 15)) $((origin_y + 5600 / 15))
    e2e_pointer_to $((origin_x + 3000 / 15 + 3)) $((origin_y + 5600 / 15))
    e2e_wait_until balloon_shown "Help on Configuration" || e2e_fail "no balloon over the panel"
    e2e_pointer_to 5 5
    e2e_wait_until balloon_gone "Help on Configuration" || e2e_fail "the balloon stayed after the pointer left"
}

e2e_main "$@"
