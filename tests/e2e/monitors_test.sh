#!/usr/bin/env bash
# Two monitors side by side with the primary on the right, so that it does not
# start at (0, 0). No window manager runs: nobody but the program places windows.
source "$(dirname "$0")/harness.sh"

# At zoom 0.5 the coin covers (7.5, 13.5) to (292.5, 298.5) of its window.
readonly COIN_CENTRE_X=150 COIN_CENTRE_Y=156

# One 3840 x 1080 screen split in two; the primary is the monitor that holds the
# output once the output is made primary.
two_monitors_primary_on_the_right() {
    e2e_screen 3840x1080
    e2e_no_window_manager
    e2e_start_display
    xrandr --setmonitor left 1920/508x1080/286+0+0 none >/dev/null
    xrandr --setmonitor right 1920/508x1080/286+1920+0 screen >/dev/null
    xrandr --output screen --primary
}

coin_position() { e2e_window_geometry | cut -d' ' -f1,2; }

# The About card: the program's other visible window with the coin's caption.
about_card() { xdotool search --all --onlyvisible --pid "$COIN_PID" --name '^planet Widget$' | grep -vx "$COIN_WINDOW"; }

test_coin_on_the_other_monitor_stays() {
    two_monitors_primary_on_the_right
    e2e_settings gaugeSize=50 "maximiseFormX= 300" "maximiseFormY= 400"
    e2e_start_program
    e2e_expect_eq "$(coin_position)" "300 400" "coin on the left monitor"
}

test_coin_off_every_monitor_comes_onto_the_primary() {
    two_monitors_primary_on_the_right
    e2e_settings gaugeSize=50 "maximiseFormX=-2000" "maximiseFormY= 5000"
    e2e_start_program
    # 10 inside the primary's left edge, 150 inside its bottom edge.
    e2e_expect_eq "$(coin_position)" "1930 930" "coin pulled onto the primary"
}

test_about_card_opens_centred_on_the_primary() {
    two_monitors_primary_on_the_right
    e2e_settings gaugeSize=50 "maximiseFormX= 300" "maximiseFormY= 400" enableSounds=0
    e2e_start_program
    e2e_open_menu $((300 + COIN_CENTRE_X)) $((400 + COIN_CENTRE_Y))
    xdotool key Down Return # the first row: About
    e2e_wait_until about_card >/dev/null || e2e_fail "no About card"
    # The card is 350 x 675: centred on the monitor from 1920 to 3840.
    e2e_expect_eq "$(e2e_window_geometry "$(about_card)")" "2705 202 350 675" "About card"
}

e2e_main "$@"
