#!/usr/bin/env bash
# Opening things with the desktop's opener: the help pages in the browser, and a
# failed open reported. A script on the PATH stands in for xdg-open.
source "$(dirname "$0")/harness.sh"

# At zoom 0.5 the coin covers (7.5, 13.5) to (292.5, 298.5) of its window.
readonly COIN_CENTRE_X=150 COIN_CENTRE_Y=156

# An opener that notes what it was given and ends with the status.
opener_ending_with() {
    mkdir -p "$E2E_TMP/bin"
    printf '#!/bin/sh\nprintf "%%s" "$1" > "%s/opened"\nexit %s\n' "$E2E_TMP" "$1" >"$E2E_TMP/bin/xdg-open"
    chmod +x "$E2E_TMP/bin/xdg-open"
    export PATH="$E2E_TMP/bin:$PATH"
}
opener_was_asked() { [[ -f "$E2E_TMP/opened" ]]; }

open_menu_on_coin() {
    e2e_open_menu $((100 + COIN_CENTRE_X)) $((100 + COIN_CENTRE_Y))
}

# Menus are the program's override-redirect windows; a submenu makes a second one.
submenu_is_open() {
    local window menus=0
    for window in $(xdotool search --onlyvisible --pid "$COIN_PID" 2>/dev/null); do
        xwininfo -id "$window" | grep -q 'Override Redirect State: yes' && menus=$((menus + 1))
    done
    ((menus >= 2))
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
    open_menu_on_coin
    # The sixth row holds the online submenu, whose fifth row opens the help.
    xdotool key Down Down Down Down Down Down Right
    e2e_wait_until submenu_is_open || e2e_fail "the online submenu did not open"
    xdotool key Down Down Down Down Return
    e2e_wait_until opener_was_asked || e2e_fail "the opener was not asked"
    e2e_expect_eq "$(cat "$E2E_TMP/opened")" "$(dirname "$E2E_PROGRAM")/help/index.html" "what the opener got"
    [[ -f "$(cat "$E2E_TMP/opened")" ]] || e2e_fail "the help pages are not beside the program"
}

test_failed_open_is_reported() {
    opener_ending_with 3 # no application for the file type
    e2e_settings gaugeSize=50 "maximiseFormX= 100" "maximiseFormY= 100" enableSounds=0
    e2e_start_program
    open_menu_on_coin
    # The eighth row reveals the program folder.
    xdotool key Down Down Down Down Down Down Down Down Return
    e2e_wait_until opener_was_asked || e2e_fail "the opener was not asked"
    e2e_expect_eq "$(cat "$E2E_TMP/opened")" "$(dirname "$E2E_PROGRAM")" "what the opener got"
    e2e_wait_until message_box >/dev/null || e2e_fail "no message after the failed open"
}

e2e_main "$@"
