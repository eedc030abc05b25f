#!/usr/bin/env bash
# Display scaling: the program measures the screen in the unit its windows are
# placed in, so what it centres is centred, what fits fits, and the coin's pull-back
# line is the screen's edge. xdotool sees device pixels. No window manager runs:
# nobody but the program places windows. Windows scales by the screen's DPI, Linux
# here by Qt's scale factor.
source "$(dirname "$0")/harness.sh"

SCALE=1
# The program at the scale factor on a screen of the size (device pixels).
start_scaled() {
    SCALE="$1"
    if [[ -n "${E2E_WINE_PREFIX:-}" ]]; then
        e2e_wine_dpi "$(awk "BEGIN { print int(96 * $SCALE) }")"
    else
        export QT_SCALE_FACTOR="$SCALE"
    fi
    e2e_screen "$2"
    e2e_no_window_manager
    e2e_settings enableSounds=0 "${@:3}"
    e2e_start_program
}

# Opens the coin's menu and chooses the row counted from the top.
choose_row() {
    local left top
    read -r left top _ <<<"$(e2e_window_geometry)"
    # The coin's centre at zoom 0.5, in device pixels.
    e2e_open_menu "$(awk "BEGIN { print int($left + 150 * $SCALE) }")" \
        "$(awk "BEGIN { print int($top + 156 * $SCALE) }")"
    for ((i = 0; i < $1; i++)); do xdotool key Down; done
    xdotool key Return
}

window_named() { xdotool search --all --onlyvisible --pid "$COIN_PID" --name "$1" | grep -vx "$COIN_WINDOW"; }

# The window lies wholly on the screen with its centre within 2 pixels of the screen's.
expect_centred_on_screen() {
    local what="$1" window="$2" x y width height
    read -r x y width height <<<"$(e2e_window_geometry "$window")"
    local screen_width="${E2E_SCREEN%x*}" screen_height="${E2E_SCREEN#*x}"
    ((x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height)) \
        || e2e_fail "$what is not wholly on the ${E2E_SCREEN} screen: $x $y $width $height"
    # xdotool sees the window without its frame. With no window manager drawing one, Wine
    # leaves the title bar the program centred with the window out: there the window may
    # sit lower by up to a title bar's height (at most 80 pixels at 150 %).
    local below=0
    [[ -z "${E2E_WINE_PREFIX:-}" ]] || below=$((2 * 80))
    ((2 * x + width - screen_width <= 4 && screen_width - 2 * x - width <= 4 \
        && 2 * y + height - screen_height <= 4 + below && screen_height - 2 * y - height <= 4)) \
        || e2e_fail "$what is not centred on the ${E2E_SCREEN} screen: $x $y $width $height"
}

expect_size() {
    local x y width height
    read -r x y width height <<<"$(e2e_window_geometry "$2")"
    e2e_expect_eq "$width $height" "$3" "$1's size"
}

about_and_help_fit() {
    choose_row 1 # About
    e2e_wait_until window_named '^planet Widget$' >/dev/null || e2e_fail "no About card"
    expect_centred_on_screen "the About card" "$(window_named '^planet Widget$')"
    choose_row 4 # One-Page Help, past a blank row
    e2e_wait_until window_named 'One-Page Help' >/dev/null || e2e_fail "no help window"
    expect_centred_on_screen "the help window" "$(window_named 'One-Page Help')"
    # 680 x 517 at 15 twips per device-independent pixel: the size its picture has.
    expect_size "the help window" "$(window_named 'One-Page Help')" "$1"
}

test_about_and_help_fit_at_150_percent() {
    start_scaled 1.5 1920x1080 gaugeSize=50 "maximiseFormX= 100" "maximiseFormY= 100"
    about_and_help_fit "1020 776"
}

test_about_and_help_fit_at_200_percent() {
    start_scaled 2 3840x2160 gaugeSize=50 "maximiseFormX= 100" "maximiseFormY= 100"
    about_and_help_fit "1360 1034"
}

# A first opening, with no place remembered: centred.
test_preferences_fit_at_150_percent() {
    start_scaled 1.5 1920x1080 gaugeSize=50 "maximiseFormX= 100" "maximiseFormY= 100"
    choose_row 2 # Widget Preferences
    e2e_wait_until window_named '^Copperkin Preferences$' >/dev/null || e2e_fail "no preferences window"
    expect_centred_on_screen "the preferences window" "$(window_named '^Copperkin Preferences$')"
}

test_pull_back_line_is_the_screens_edge() {
    # 1280 device-independent pixels wide: 1231 lies past the line 50 inside the edge.
    start_scaled 1.5 1920x1080 gaugeSize=50 "maximiseFormX= 1231" "maximiseFormY= 100"
    e2e_expect_eq "$(e2e_window_geometry | cut -d' ' -f1,2)" "1695 150" "coin pulled back to 1130, 100"
}

e2e_main "$@"
