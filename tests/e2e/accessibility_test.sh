#!/usr/bin/env bash
# What a screen reader finds in the preferences: the accessibility tree read over AT-SPI
# on a session whose accessibility bus runs before the program starts, as on a desktop.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/prefs_window.sh"

setting_is() { [[ "$(e2e_setting "$1")" == "$2" ]]; }

# Asked for on the session bus, the accessibility bus starts, as a desktop starts it at login.
start_accessibility_bus() {
    e2e_start_session_bus
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null \
        || e2e_fail "the accessibility bus did not start"
}

# The reader's own tree reaches the panel a moment after the choice: asked again until it
# shows no unnamed field, it says what it found last.
panel_fields_named() {
    /usr/bin/python3 "$(dirname "$0")/unnamed_fields.py" Copperkin "Copperkin Preferences" >"$E2E_TMP/fields" 2>&1
}

test_every_field_of_every_panel_is_named() {
    start_accessibility_bus
    E2E_PROGRAM_ENVIRONMENT+=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
    e2e_settings lastSelectedTab=general enableSounds=0
    e2e_start_program preferences
    e2e_wait_until find_prefs_window || e2e_fail "no preferences window"
    e2e_wait_until prefs_viewable || e2e_fail "the preferences window is not shown"
    xdotool windowactivate --sync "$PREFS_WINDOW"

    local tab
    for tab in config fonts sounds position development window about general; do
        xdotool key ctrl+Tab
        e2e_wait_until setting_is lastSelectedTab "$tab" || e2e_fail "Ctrl+Tab did not choose $tab"
        e2e_wait_until panel_fields_named || e2e_fail "the $tab panel has unnamed fields: $(cat "$E2E_TMP/fields")"
        echo "$tab: $(tail -n1 "$E2E_TMP/fields")"
    done
}

e2e_main "$@"
