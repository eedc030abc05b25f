#!/usr/bin/env bash
# The coin's tooltip shows while another program's window is active, as it nearly
# always is for a desktop widget, and takes the focus from nobody.
source "$(dirname "$0")/harness.sh"

# At zoom 0.5, with its window at (100, 100), the coin's centre lies at (250, 256).
readonly COIN_X=250 COIN_Y=256

coin_tip_shown() {
    [[ -n "$(xdotool search --all --onlyvisible --pid "$COIN_PID" \
        --name '^Use CTRL\+mouse scrollwheel up/down to resize\.$' 2>/dev/null)" ]]
}

test_coin_tooltip_with_another_window_active() {
    e2e_settings enableTooltips=1 gaugeSize=50 "maximiseFormX= 100" "maximiseFormY= 100"
    e2e_start_program
    e2e_spawn xmessage -title "Another program" -geometry -0-0 "Another program's window"
    local other=""
    e2e_wait_until bash -c "xdotool search --onlyvisible --name '^Another program\$' >/dev/null" \
        || e2e_fail "the other program's window did not appear"
    other="$(xdotool search --onlyvisible --name '^Another program$' | head -n1)"
    xdotool windowactivate --sync "$other"
    e2e_expect_eq "$(xdotool getactivewindow)" "$other" "the other program's window is active"
    # Qt counts a window as active for 400 ms after it lost the focus, in case the focus
    # comes straight back: that is invisible from outside, so wait it out.
    sleep 1

    e2e_pointer_to "$((COIN_X - 20))" "$COIN_Y"
    e2e_pointer_to "$COIN_X" "$COIN_Y"
    e2e_wait_until coin_tip_shown || e2e_fail "no tooltip window with the coin's text"
    e2e_expect_eq "$(xdotool getactivewindow)" "$other" "the other program's window is still active"
}

e2e_main "$@"
