# Choosing rows of the coin's menu, for tests that source harness.sh and set
# COIN_CENTRE_X and COIN_CENTRE_Y (the coin's centre in its window).

# Right-clicks the coin's centre, wherever its window is, and waits for the menu.
open_menu_on_the_coin() {
    local left top
    read -r left top _ <<<"$(e2e_window_geometry)"
    e2e_open_menu $((left + COIN_CENTRE_X)) $((top + COIN_CENTRE_Y))
}

# Opens the menu on the coin and walks up from the bottom row by the given number of rows.
choose_from_bottom() {
    local rows="$1"
    open_menu_on_the_coin
    for ((i = 0; i < rows; i++)); do xdotool key Up; done
    xdotool key Return
}

# "Widget Preferences", the menu's second row.
choose_widget_preferences() {
    open_menu_on_the_coin
    xdotool key Down Down Return
}

# Menus are the program's override-redirect windows; a submenu makes a second one.
submenu_is_open() {
    local window menus=0
    for window in $(xdotool search --onlyvisible --pid "$COIN_PID" 2>/dev/null); do
        xwininfo -id "$window" | grep -q 'Override Redirect State: yes' && menus=$((menus + 1))
    done
    ((menus >= 2))
}

# Opens the menu on the coin: its fifth row the keyboard reaches (the blank rows take
# no keys) holds the online submenu, whose fifth row opens the help pages.
choose_help_pages() {
    open_menu_on_the_coin
    xdotool key Down Down Down Down Down Right
    e2e_wait_until submenu_is_open || e2e_fail "the online submenu did not open"
    xdotool key Down Down Down Down Return
}
