# The preferences window on a real desktop, for tests that source harness.sh and
# coin_menu.sh: opening it from the coin's menu, clicking it by its design coordinates,
# and the start-at-login entry.
PREFS_WINDOW=""

find_prefs_window() {
    PREFS_WINDOW="$(xdotool search --all --onlyvisible --pid "$COIN_PID" --name '^Copperkin Preferences$' 2>/dev/null | head -n1)"
    [[ -n "$PREFS_WINDOW" ]]
}
prefs_viewable() { xwininfo -id "$PREFS_WINDOW" | grep -q 'IsViewable'; }
prefs_not_viewable() { ! prefs_viewable; }

# The screen point where the window's client area begins.
prefs_origin() {
    xwininfo -id "$PREFS_WINDOW" | sed -n 's/.*Absolute upper-left [XY]: *//p' | paste -sd ' '
}

# Clicks a point of the window's client area, given in twips (15 to the pixel here).
click_twips() {
    local origin_x origin_y
    read -r origin_x origin_y <<<"$(prefs_origin)"
    e2e_pointer_to $((origin_x + $1 / 15)) $((origin_y + $2 / 15))
    xdotool click 1
}

# Clicks the closed list (combo box) at twips X Y and waits for it to open; NAME is what the
# failure calls it. Qt 6.7 and later (their Windows style is the "modern" plugin) under
# Wine (seen with Qt 6.8 and Wine 10) shut a list's first popup as it opens: the popup's window is mapped, another
# top-level window of the program is made, and the popup's window is unmapped and
# destroyed (Qt 6.4 under the same Wine opens it). There the list is clicked once more.
open_list_at() {
    click_twips "$1" "$2"
    if [[ -f "$(dirname "$E2E_PROGRAM")/styles/qmodernwindowsstyle.dll" ]] \
        && ! E2E_WAIT=5 e2e_wait_until e2e_menu_is_open; then
        echo "the $3 did not open at the first click (Qt's modern Windows style under Wine): clicking once more" >&2
        click_twips "$1" "$2"
    fi
    e2e_wait_until e2e_menu_is_open || e2e_fail "the $3 did not open"
}

# The centre of a tab's icon, by the tab's left edge.
click_tab() { click_twips $(($1 + 165 + 300)) $((-15 + 225 + 300)); }

open_prefs_from_the_menu() {
    choose_widget_preferences
    e2e_wait_until find_prefs_window || e2e_fail "no preferences window after the menu command"
    e2e_wait_until prefs_viewable || e2e_fail "the preferences window is not shown"
}

# On the General tab: ticks the start-at-login box, then Save.
tick_start_at_login_and_save() {
    click_twips $((240 + 120 + 2400 + 600)) $((1150 + 270 + 300 + 120)) # Run at start-up
    click_twips $((5980 + 660)) $((1150 + 3422 + 150 + 180))           # Save, below the General panel
}

# What the start-at-login entry starts: the Run value on Windows, the Exec line of the
# autostart entry elsewhere.
start_at_login_command() {
    if [[ -n "${E2E_WINE_PREFIX:-}" ]]; then
        e2e_wine_reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v CopperkinWidget \
            | sed -n 's/.*REG_SZ *//p'
    else
        sed -n 's/^Exec=//p' "$XDG_CONFIG_HOME/autostart/CopperkinWidget.desktop" 2>/dev/null
    fi
}
start_at_login_command_is() { [[ "$(start_at_login_command)" == "$1" ]]; }
