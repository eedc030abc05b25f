#!/usr/bin/env bash
# Without a reachable display the program says so in one line on stderr and exits non-zero.
set -u
program="$1"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT

check() {
    local what="$1"; shift
    local stderr status
    stderr="$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home" "$@" "$program" 2>&1 >/dev/null)"
    status=$?
    if [[ $status -eq 0 || $(printf '%s\n' "$stderr" | wc -l) -ne 1 || "$stderr" != "Copperkin: cannot start: "* ]]; then
        echo "FAIL ($what): status $status, stderr: $stderr"
        exit 1
    fi
    echo "ok ($what): $stderr"
}

check "no DISPLAY" env -u DISPLAY
check "unreachable DISPLAY" env DISPLAY=:87
