#!/usr/bin/env bash
# Prints Copperkin's start-up, memory and repaint figures next to those of the
# reference program, each the median of several runs on a private X display
# with a compositor. Usage: run_bench.sh <build folder> [runs]
set -euo pipefail
build="${1:?usage: run_bench.sh <build folder> [runs]}"
runs="${2:-7}"
# The benchmarks are built only when asked for: turn them on in that build and build them.
cmake -S "$(dirname "$0")/.." -B "$build" -DCOPPERKIN_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --parallel 2 --target Copperkin copperkin_bench reference_coin
work="$(mktemp -d /tmp/copperkin-bench.XXXXXX)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb
xcompmgr >/dev/null 2>&1 &
pids+=($!)
sleep 0.3

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$XDG_CONFIG_HOME/Copperkin"
printf '[Software\\Copperkin]\r\nfirstTimeRun=false\r\n' >"$XDG_CONFIG_HOME/Copperkin/settings.ini"

# Runs a program several times; prints the median of each figure it reports, as key=value.
measure() {
    local i key
    for ((i = 0; i < runs; i++)); do
        BENCH_LAUNCH_NS="$(date +%s%N)" "$1" 2>/dev/null | tr ' ' '\n'
    done >"$work/runs"
    for key in $(cut -d= -f1 "$work/runs" | sort -u); do
        echo "$key=$(sed -n "s/^$key=//p" "$work/runs" | sort -g | sed -n "$(((runs + 1) / 2))p")"
    done
}

figure() { sed -n "s/^$1=//p" <<<"$2"; }

reference="$(measure "$build/bench/reference_coin")"
copperkin="$(measure "$build/bench/copperkin_bench")"

printf '%-32s %12s %12s %8s  %s\n' figure Copperkin reference ratio target
row() {
    local name="$1" key="$2" target="$3" ours theirs ratio verdict
    ours="$(figure "$key" "$copperkin")"
    theirs="$(figure "$key" "$reference")"
    ratio="$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", a / b }')"
    verdict="$(awk -v a="$ours" -v r="$ratio" -v t="$target" 'BEGIN {
        if (t ~ /^x/) ok = r <= substr(t, 2); else ok = a < t
        print (ok ? "met" : "MISSED") }')"
    printf '%-32s %12s %12s %8s  %s (%s)\n' "$name" "$ours" "$theirs" "$ratio" "$verdict" "$target"
}
row "first frame after launch (ms)" first_frame_ms x1.15
row "resident memory (kB)" rss_kb x1.15
row "repaint at zoom 1.2 (ms)" repaint_ms 2
printf '%-32s %12s\n' "Ctrl+wheel step incl. save (ms)" "$(figure wheel_step_ms "$copperkin")"
