#!/usr/bin/env bash
# Opening things with the desktop's opener: the help pages in the browser, and a
# failed open reported. A script on the PATH stands in for xdg-open.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/coin_menu.sh"
source "$(dirname "$0")/desktop_opener.sh"

# At zoom 0.5 the coin covers (7.5, 13.5) to (292.5, 298.5) of its window.
readonly COIN_CENTRE_X=150 COIN_CENTRE_Y=156

open_menu_on_coin() {
    e2e_open_menu $((100 + COIN_CENTRE_X)) $((100 + COIN_CENTRE_Y))
}

# A message box: a dialog window of the program's, captioned with its title.
message_box() {
    local window
    for window in $(xdotool search --all --onlyvisible --pid "$COIN_PID" --name '^Copperkin$' 2>/dev/null); do
        xprop -id "$window" WM_NAME _NET_WM_WINDOW_TYPE | tr '\n' ' ' \
            | grep -q 'WM_NAME(.*) = "Copperkin" .*_NET_WM_WINDOW_TYPE_DIALOG' && return 0
    done
    return 1
}

test_help_opens_its_pages_in_the_browser() {
    opener_ending_with 0
    e2e_settings gaugeSize=50 "maximiseFormX= 100" "maximiseFormY= 100" enableSounds=0
    e2e_start_program
    choose_help_pages
    e2e_wait_until opener_was_asked || e2e_fail "the opener was not asked"
    e2e_expect_eq "$(cat "$E2E_TMP/opened")" "$(dirname "$E2E_PROGRAM")/help/index.html" "what the opener got"
    [[ -f "$(cat "$E2E_TMP/opened")" ]] || e2e_fail "the help pages are not beside the program"
}

test_failed_open_is_reported() {
    opener_ending_with 3 # no application for the file type
    e2e_settings gaugeSize=50 "maximiseFormX= 100" "maximiseFormY= 100" enableSounds=0
    e2e_start_program
    open_menu_on_coin
    # The sixth row the keyboard reaches (past two blank rows) reveals the program folder.
    xdotool key Down Down Down Down Down Down Return
    e2e_wait_until opener_was_asked || e2e_fail "the opener was not asked"
    e2e_expect_eq "$(cat "$E2E_TMP/opened")" "$(dirname "$E2E_PROGRAM")" "what the opener got"
    e2e_wait_until message_box >/dev/null || e2e_fail "no message after the failed open"
}

e2e_main "$@"
