#!/usr/bin/env bash
# --help and --version answer on standard output and exit 0, with no display needed;
# any other argument text is the program's own (a plain start without a display fails).
# command_line.sh PROGRAM VERSION
set -u
program="$1" version="$2"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT

run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home" "$program" "$@"; }

failed=0
check() {
    local arguments="$1" status="$2" first_line="$3" output actual
    output="$(run $arguments 2>/dev/null)"
    actual=$?
    if [[ $actual -ne $status || "$(head -n1 <<<"$output")" != "$first_line" ]]; then
        echo "FAIL ($arguments): status $actual, first line '$(head -n1 <<<"$output")'"
        failed=1
    else
        echo "ok ($arguments)"
    fi
}

#     arguments    status  first line on standard output
check "--help"     0       "Usage: copperkin [unhide | preferences]"
check "--version"  0       "copperkin $version"
check "--Help"     2       ""
check "--help x"   2       ""
exit $failed
