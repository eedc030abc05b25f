#!/usr/bin/env bash
# The coin's window level and taskbar button reach the window manager as its
# _NET_WM_STATE hints, and a second normal start is turned away.
source "$(dirname "$0")/harness.sh"

has_state() { grep -q "$1" <<<"$(e2e_wm_states)"; }
lacks_state() { ! has_state "$1"; }

test_below_others_without_taskbar_button() {
    e2e_settings windowLevel=0 showTaskbar=0
    e2e_start_program
    e2e_wait_until has_state _NET_WM_STATE_BELOW || e2e_fail "no below state: $(e2e_wm_states)"
    e2e_wait_until has_state _NET_WM_STATE_SKIP_TASKBAR || e2e_fail "no skip-taskbar state: $(e2e_wm_states)"
    lacks_state _NET_WM_STATE_ABOVE || e2e_fail "above as well: $(e2e_wm_states)"
}

test_on_top_with_taskbar_button() {
    e2e_settings windowLevel=2 showTaskbar=1
    e2e_start_program
    e2e_wait_until has_state _NET_WM_STATE_ABOVE || e2e_fail "no above state: $(e2e_wm_states)"
    lacks_state _NET_WM_STATE_SKIP_TASKBAR || e2e_fail "taskbar button missing: $(e2e_wm_states)"
}

# Answers the second copy's message box, once it shows; true when that copy has ended.
answer_second_copy() {
    local box
    box="$(xdotool search --onlyvisible --name '^Copperkin$' 2>/dev/null | head -n1)"
    if [[ -n "$box" ]]; then
        BOX_SEEN=1
        xdotool windowactivate --sync "$box" key Return 2>/dev/null && sleep 0.3
    fi
    ! kill -0 "$SECOND_PID" 2>/dev/null
}

test_second_normal_start_is_turned_away() {
    e2e_start_program
    "${E2E_COMMAND[@]}" >/dev/null 2>&1 &
    SECOND_PID=$!
    E2E_PIDS+=("$SECOND_PID")
    BOX_SEEN=""
    E2E_WAIT=20 e2e_wait_until answer_second_copy || e2e_fail "the second copy did not end"
    [[ -n "$BOX_SEEN" ]] || e2e_fail "the second copy ended without a word"
    wait "$SECOND_PID" || e2e_fail "the second copy ended with status $?"
    kill -0 "$COIN_PID" || e2e_fail "the first copy ended"
}

e2e_main "$@"
