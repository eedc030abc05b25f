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
