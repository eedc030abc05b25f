#!/usr/bin/env bash
# The Windows program's ways out that Linux has no counterpart of (Linux's own are in
# menu_test.sh): the end of the session ends it as Close does, and a copy killed with
# every other process of the session leaves nothing that stops the next start, though
# the new copy may be handed the old one's process id (as Wine hands out its small ids again
# after its server was stopped, and as Windows may after a power cut).
source "$(dirname "$0")/harness.sh"

coin_left() { e2e_window_geometry | cut -d' ' -f1; }
pulled_back() { (($(coin_left) < 1900)); }

# wineboot's end of the session asks each top-level window (WM_QUERYENDSESSION), then
# tells it the session ends (WM_ENDSESSION), as a logout does.
test_session_end_ends_it_as_close_does() {
    # Past the screen's right edge: the program pulls the coin back onto it, and only a
    # shutdown saves where to.
    e2e_settings gaugeSize=50 "maximiseFormX= 1900" "maximiseFormY= 100" enableSounds=0
    e2e_start_program
    e2e_wait_until pulled_back || e2e_fail "the coin was not pulled back onto the screen"
    local left
    left="$(coin_left)"
    e2e_expect_eq "$(e2e_setting maximiseFormX)" " 1900" "left before the session's end"
    "$E2E_WINE" wineboot --end-session >/dev/null 2>&1
    E2E_WAIT=20 e2e_wait_until bash -c "! kill -0 $COIN_PID 2>/dev/null" || e2e_fail "the program outlived the session"
    e2e_expect_eq "$(e2e_setting maximiseFormX)" " $left" "left saved at the session's end"
}

test_start_after_every_process_was_killed() {
    e2e_settings gaugeSize=50 enableSounds=0
    e2e_start_program
    local first="$COIN_PID"
    e2e_wine_stop
    E2E_WAIT=20 e2e_wait_until bash -c "! kill -0 $first 2>/dev/null" || e2e_fail "the program outlived the Wine server"
    e2e_start_program
}

e2e_main "$@"
