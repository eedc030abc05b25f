#!/usr/bin/env bash
# Two monitors side by side, mostly with the primary on the right, so that it does
# not start at (0, 0). No window manager runs: nobody but the program places windows.
source "$(dirname "$0")/harness.sh"

# At zoom 0.5 the coin covers (7.5, 13.5) to (292.5, 298.5) of its window.
readonly COIN_CENTRE_X=150 COIN_CENTRE_Y=156

# One 3840 x 1080 screen split into the monitors "left" and "right"; the primary
# (the one given) is the monitor that holds the output once the output is made primary.
two_monitors_primary_on_the() {
    local side
    e2e_screen 3840x1080
    e2e_no_window_manager
    e2e_start_display
    for side in left right; do
        xrandr --setmonitor "$side" "1920/508x1080/286+$([[ $side == left ]] && echo 0 || echo 1920)+0" \
            "$([[ $side == "$1" ]] && echo screen || echo none)" >/dev/null
    done
    xrandr --output screen --primary
}

coin_position() { e2e_window_geometry | cut -d' ' -f1,2; }
coin_position_is() { [[ "$(coin_position)" == "$1" ]]; }

# The About card: the program's other visible window with the coin's caption.

test_coin_on_the_other_monitor_stays() {
    two_monitors_primary_on_the right
    e2e_settings gaugeSize=50 "maximiseFormX= 300" "maximiseFormY= 400"
    e2e_start_program
    e2e_expect_eq "$(coin_position)" "300 400" "coin on the left monitor"
}

test_coin_off_every_monitor_comes_onto_the_primary() {
    two_monitors_primary_on_the right
    e2e_settings gaugeSize=50 "maximiseFormX=-2000" "maximiseFormY= 5000"
    e2e_start_program
    # 10 inside the primary's left edge, 150 inside its bottom edge.
    e2e_expect_eq "$(coin_position)" "1930 930" "coin pulled onto the primary"
}

test_coin_near_the_other_monitors_edges_stays_on_it() {
    two_monitors_primary_on_the left
    e2e_settings gaugeSize=50 "maximiseFormX= 3800" "maximiseFormY= 1060"
    e2e_start_program
    # 150 inside the right-hand monitor's right and bottom edges.
    e2e_expect_eq "$(coin_position)" "3690 930" "coin pulled back on its own monitor"
}

test_coin_whose_monitor_goes_comes_onto_the_primary() {
    two_monitors_primary_on_the right
    e2e_settings gaugeSize=50 "maximiseFormX= 300" "maximiseFormY= 400"
    e2e_start_program
    e2e_expect_eq "$(coin_position)" "300 400" "coin on the left monitor"
    xrandr --delmonitor left >/dev/null
    # The screens are polled every 2.5 s; the usual allowance comes on top for a busy machine.
    E2E_WAIT=$((3 + E2E_WAIT)) e2e_wait_until coin_position_is "1930 400" || e2e_fail "the coin stayed at $(coin_position)"
}

test_about_card_opens_centred_on_the_primary() {
    two_monitors_primary_on_the right
    e2e_settings gaugeSize=50 "maximiseFormX= 300" "maximiseFormY= 400" enableSounds=0
    e2e_start_program
    e2e_open_menu $((300 + COIN_CENTRE_X)) $((400 + COIN_CENTRE_Y))
    xdotool key Down Return # the first row: About
    e2e_wait_until e2e_about_card >/dev/null || e2e_fail "no About card"
    # The card is 350 x 675: centred on the monitor from 1920 to 3840.
    e2e_expect_eq "$(e2e_window_geometry "$(e2e_about_card)")" "2705 202 350 675" "About card"
}

e2e_main "$@"
