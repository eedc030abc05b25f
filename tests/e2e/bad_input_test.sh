#!/usr/bin/env bash
# Bad input for the real program: settings at their extremes and a damaged program
# folder. Every start must leave the program running, its coin's window on the
# screen, no error box, and the settings file as it was.
source "$(dirname "$0")/harness.sh"

readonly SCREEN_WIDTH=1920 SCREEN_HEIGHT=1080 BUILT_PROGRAM="$E2E_PROGRAM"
# At zoom 0.5 the coin covers (7.5, 13.5) to (292.5, 298.5) of its window.
readonly COIN_CENTRE_X=150 COIN_CENTRE_Y=156

# An error report is a box captioned with the program's name (the coin's window is
# "planet Widget") that is no menu; prints its window.
error_box() {
    local window
    for window in $(xdotool search --onlyvisible --pid "$COIN_PID" --name '^Copperkin$' 2>/dev/null); do
        if [[ "$(xdotool getwindowname "$window" 2>/dev/null)" == Copperkin ]] \
            && xwininfo -id "$window" 2>/dev/null | grep -q 'Override Redirect State: no'; then
            echo "$window"
            return 0
        fi
    done
    return 1
}

# Presses Return in the error box shown, if any; true when there was none.
answer_error_box() {
    local box
    box="$(error_box)" || return 0
    xdotool key --window "$box" Return 2>/dev/null || true
    return 1
}

coin_shown_reports_answered() {
    answer_error_box || true
    e2e_find_coin_window
}

# Starts the program on the settings given so far and checks the start. With
# "answered" as second argument, error reports may come (the error convention
# allows them for values no control or window can take), before or after the
# coin's window, and are answered with OK; else none may come. Either way the
# program runs on with its coin on the screen and no box left open, and every line
# of the settings file stays (the start may add keys). The program stays up for
# the case to go on with; settings go back to the defaults.
start_and_check() {
    local what="$1" reports="${2:-none}" left top width height before="$E2E_TMP/settings.before"
    e2e_write_settings
    cp "$SETTINGS_FILE" "$before"
    e2e_launch_program
    local E2E_WAIT="${START_WAIT:-$E2E_WAIT}"
    if [[ "$reports" == answered ]]; then
        e2e_wait_until coin_shown_reports_answered || e2e_fail "$what: the coin's window did not appear"
    fi
    e2e_wait_for_coin_window
    read -r left top width height <<<"$(e2e_window_geometry)"
    ((left < SCREEN_WIDTH && top < SCREEN_HEIGHT && left + width > 0 && top + height > 0)) \
        || e2e_fail "$what: the coin's window at $left,$top (${width}x$height) is off the screen"
    # The timers tick meanwhile (the screen poll every 2.5 s).
    for _ in $(seq 30); do
        [[ "$reports" != answered ]] || answer_error_box || true
        sleep 0.1
    done
    kill -0 "$COIN_PID" 2>/dev/null || e2e_fail "$what: the program ended"
    ! error_box >/dev/null || e2e_fail "$what: an error box is shown"
    ! diff "$before" "$SETTINGS_FILE" | grep -q '^<' || e2e_fail "$what: lines of the settings file changed or went"
    E2E_SETTINGS=("firstTimeRun=false")
}

stop_program() {
    kill "$COIN_PID"
    wait "$COIN_PID" 2>/dev/null || true
}

test_extreme_settings() {
    # One case a line: "answered" where error reports may come (a zoom, left or top of
    # 1e308 is no whole number a slider or a window takes: Overflow), else "none";
    # then settings separated by "|".
    local cases=(
        "answered gaugeSize=1e308"
        "none gaugeSize=-5"
        "none gaugeSize=abc"
        "none gaugeSize=NaN"
        "none opacity=150"
        "none maximiseFormX= 99999999|maximiseFormY= 99999999"
        "none maximiseFormX=-99999999|maximiseFormY=-99999999"
        "answered maximiseFormX= 1e308|maximiseFormY=-1e308"
    )
    local case report settings
    e2e_start_display
    for case in "${cases[@]}"; do
        report="${case%% *}"
        IFS='|' read -r -a settings <<<"${case#* }"
        e2e_settings "${settings[@]}"
        start_and_check "${case#* }" "$report"
        stop_program
    done
}

test_long_double_click_command() {
    # 10,000 characters, of which the command is the first few: the rest is a comment.
    local command
    command="touch $E2E_TMP/ran #$(head -c 10000 /dev/zero | tr '\0' x)"
    e2e_settings gaugeSize=50 "maximiseFormX= 100" "maximiseFormY= 100" "dblClickCommand=${command:0:10000}"
    start_and_check "a 10,000-character command"
    e2e_pointer_to $((100 + COIN_CENTRE_X)) $((100 + COIN_CENTRE_Y))
    xdotool click --repeat 2 --delay 80 1
    e2e_wait_until test -e "$E2E_TMP/ran" || e2e_fail "the double-click command did not run"
    kill -0 "$COIN_PID" 2>/dev/null || e2e_fail "the program ended after the double-click"
}

test_fifty_megabyte_settings_file() {
    # Comment lines inside the section, which every read goes through.
    E2E_SETTINGS_TAIL="$E2E_TMP/padding"
    awk 'BEGIN { line = sprintf("; %1000s", ""); for (i = 0; i < 50000; i++) print line "\r" }' >"$E2E_SETTINGS_TAIL"
    e2e_settings gaugeSize=50
    e2e_start_display
    START_WAIT=200 start_and_check "a 50 MB settings file"
}

# A copy of the program folder, damaged by the given command run inside it.
start_damaged() {
    local what="$1" folder="$E2E_TMP/program"
    shift
    rm -rf "$folder"
    cp -r "$(dirname "$BUILT_PROGRAM")" "$folder"
    (cd "$folder" && "$@")
    local E2E_PROGRAM="$folder/$(basename "$BUILT_PROGRAM")"
    start_and_check "$what"
}

truncate_picture() { head -c 2000 resources/images/Copperkin.png >cut.png && mv cut.png resources/images/Copperkin.png; }
text_as_sounds() { for f in resources/sounds/*.wav; do echo "not a sound" >"$f"; done; }
help_folder_as_file() { rm -r help && echo "not a folder" >help; }
pictures_folder_as_file() { rm -r resources/images && echo "not a folder" >resources/images; }

test_damaged_program_folder() {
    e2e_start_display
    local case
    for case in truncate_picture help_folder_as_file pictures_folder_as_file "rm resources/txt/about.txt"; do
        e2e_settings gaugeSize=50
        # A word-split case is a command with its arguments.
        # shellcheck disable=SC2086
        start_damaged "$case" $case
        stop_program
    done
}

test_text_files_named_like_sounds() {
    e2e_settings gaugeSize=50 "maximiseFormX= 100" "maximiseFormY= 100" enableSounds=1
    start_damaged "text files named like sounds" text_as_sounds
    e2e_open_menu $((100 + COIN_CENTRE_X)) $((100 + COIN_CENTRE_Y))
    xdotool key Up Up Up Return # Lock Widget, third from the bottom, which plays lock.wav first
    e2e_wait_until bash -c "grep -q '^preventDragging=1' '$SETTINGS_FILE'" || e2e_fail "the lock was not taken"
    sleep 1
    kill -0 "$COIN_PID" 2>/dev/null || e2e_fail "the program ended after the sound"
}

e2e_main "$@"
