#!/usr/bin/env bash
# Prints Copperkin's figures next to those of the smallest Qt program showing the
# same coin and of conky drawing it, each the median of several runs on a private
# X display with a compositor: first from inside (a harness linking the program's
# code, beside a reference that exits after measuring), then from outside (the real
# executables left running). Installs conky-std when missing.
# Usage: run_bench.sh <build folder> [runs]
set -euo pipefail
# A step that fails ends the run: say which, since some steps keep their own errors quiet.
trap 'status=$?; echo "run_bench.sh: stopped at line $LINENO, where \"$BASH_COMMAND\" failed (status $status)" >&2' ERR
build="${1:?usage: run_bench.sh <build folder> [runs]}"
runs="${2:-7}"
# The benchmarks are built only when asked for: turn them on in that build and build them.
cmake -S "$(dirname "$0")/.." -B "$build" -DCOPPERKIN_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --parallel 2 --target Copperkin copperkin_bench reference_coin xprobe
if ! command -v conky >/dev/null; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q -o DPkg::Lock::Timeout=600 >/dev/null
    apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=600 conky-std >/dev/null
fi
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

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME/Copperkin"
printf '[Software\\Copperkin]\r\nfirstTimeRun=false\r\n' >"$XDG_CONFIG_HOME/Copperkin/settings.ini"

# The median of each figure in key=value lines on stdin, as key=value.
medians() {
    local key
    tr ' ' '\n' >"$work/runs"
    for key in $(cut -d= -f1 "$work/runs" | sort -u); do
        echo "$key=$(sed -n "s/^$key=//p" "$work/runs" | sort -g | sed -n "$(((runs + 1) / 2))p")"
    done
}

# Runs a program several times; prints the median of each figure it reports.
measure() {
    local i
    for ((i = 0; i < runs; i++)); do
        BENCH_LAUNCH_NS="$(date +%s%N)" "$1" 2>/dev/null
    done | medians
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

# ---- From outside: the real executables, left running, on the same display ----
readonly START_S=3 IDLE_S=30 RELOADS=1000
settings_file="$XDG_CONFIG_HOME/Copperkin/settings.ini"
# The settings of a user who has run the program before: the coin's place and zoom, and
# the preferences window's position, which the first tick of its 10 s timer saves once
# (a settings write, some ten context switches with its flushes) when it is not there yet.
printf '[Software\\Copperkin]\r\nfirstTimeRun=false\r\ngaugeSize=25\r\nmaximiseFormX=0\r\nmaximiseFormY=0\r\n' \
    >"$settings_file"
"$build/bin/copperkin" 2>/dev/null &
pids+=($!)
for _ in $(seq 300); do grep -q '^formYPos=' "$settings_file" && break; sleep 0.05; done
kill "${pids[-1]}"
wait "${pids[-1]}" 2>/dev/null || true
cp "$settings_file" "$work/returning.ini"
seed_settings() { cp "$work/returning.ini" "$settings_file"; }
# conky drawing the picture at the same place and size (zoom 0.25) in a window as
# large as the coin's, transparent, redrawn every 2.5 s (the coin's fastest timer).
cat >"$work/conky.conf" <<CONKY
conky.config = {
    out_to_x = true, out_to_console = false, own_window = true, own_window_type = 'normal',
    own_window_transparent = true, own_window_argb_visual = true,
    own_window_hints = 'undecorated,below,sticky,skip_taskbar,skip_pager',
    double_buffer = true, update_interval = 2.5, alignment = 'top_left', gap_x = 0, gap_y = 0,
    border_width = 0, border_inner_margin = 0, border_outer_margin = 0,
    minimum_width = 1200, minimum_height = 1200, background = false,
}
conky.text = [[\${image $build/bin/resources/images/Copperkin.png -p 4,7 -s 143x143}]]
CONKY

tck="$(getconf CLK_TCK)"
cpu_ms() { awk -v tck="$tck" '{ print ($14 + $15) * 1000 / tck }' "/proc/$1/stat"; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
main_thread_switches() { awk '/ctxt_switches/ { n += $2 } END { print n }' "/proc/$1/task/$1/status"; }
# Stops a program the probe started (and so did not wait for: it may stay a zombie).
stop() {
    kill "$1" 2>/dev/null || true
    while [[ -e "/proc/$1" && "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" != Z ]]; do sleep 0.05; done
}

# One start of a program: launch to mapped, memory and CPU after the first seconds,
# then CPU and the main thread's context switches while it idles.
outside_run() {
    local launched mapped_ms pid rss start_cpu start_switches
    launched="$("$build/bench/xprobe" launch "$@")"
    mapped_ms="$(sed -n 's/.*mapped_ms=\([0-9.]*\).*/\1/p' <<<"$launched")"
    pid="$(sed -n 's/.*pid=\([0-9]*\).*/\1/p' <<<"$launched")"
    pids+=("$pid")
    sleep "$(awk -v m="$mapped_ms" -v s="$START_S" 'BEGIN { print (s * 1000 - m) / 1000 }')"
    rss="$(rss_kb "$pid")" start_cpu="$(cpu_ms "$pid")" start_switches="$(main_thread_switches "$pid")"
    # Where that memory is, from the first run of each program.
    [[ -e "$work/map-$(basename "$1")" ]] || bash "$(dirname "$0")/memory_map.sh" "$pid" 14 >"$work/map-$(basename "$1")"
    sleep "$IDLE_S"
    echo "mapped_ms=$mapped_ms rss_kb=$rss start_cpu_ms=$start_cpu" \
        "idle_cpu_ms=$(awk -v a="$(cpu_ms "$pid")" -v b="$start_cpu" 'BEGIN { print a - b }')" \
        "idle_wakeups=$(($(main_thread_switches "$pid") - start_switches))"
    stop "$pid"
}

outside() {
    local i
    for ((i = 0; i < runs; i++)); do
        seed_settings
        outside_run "$@"
    done | medians
}

echo
echo "From outside, $runs runs each (medians), ${START_S} s start and ${IDLE_S} s idle:"
copperkin="$(outside "$build/bin/copperkin")"
floor="$(outside "$build/bench/reference_coin" --stay)"
conky="$(outside conky -q -c "$work/conky.conf")"

printf '%-34s %10s %10s %10s %8s %8s  %s\n' figure Copperkin "Qt floor" conky "/floor" "/conky" target
outside_row() {
    local name="$1" key="$2" target="$3" ours floor_value conky_value verdict
    ours="$(figure "$key" "$copperkin")" floor_value="$(figure "$key" "$floor")" conky_value="$(figure "$key" "$conky")"
    verdict="$(awk -v a="$ours" -v f="$floor_value" -v t="$target" 'BEGIN {
        if (t == "") { print ""; exit }
        ok = t ~ /^x/ ? a <= substr(t, 2) * f : a <= t
        print (ok ? "met" : "MISSED") " (" t ")" }')"
    printf '%-34s %10s %10s %10s %8s %8s  %s\n' "$name" "$ours" "$floor_value" "$conky_value" \
        "$(awk -v a="$ours" -v b="$floor_value" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')" \
        "$(awk -v a="$ours" -v b="$conky_value" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')" \
        "$verdict"
}
outside_row "launch to mapped window (ms)" mapped_ms x0.60
outside_row "resident memory at ${START_S} s (kB)" rss_kb x1.0
outside_row "CPU time, first ${START_S} s (ms)" start_cpu_ms x1.1
outside_row "CPU time, next ${IDLE_S} s idle (ms)" idle_cpu_ms 0
# The program's own timers: the screen poll every 2.5 s, the unhide poll every 6 s,
# and the preferences window's position save every 10 s while it is loaded (hidden);
# in 30 s they come to 18 wake-ups.
outside_row "main-thread wake-ups, ${IDLE_S} s idle" idle_wakeups 18
echo
echo "Resident memory at ${START_S} s by mapping (kB), first run of each:"
paste -d' ' <(awk '{ printf "%-42s\n", $1 " " $2 }' "$work/map-$(basename "$build/bin/copperkin")") \
    <(awk '{ print $1 " " $2 }' "$work/map-reference_coin") |
    awk 'BEGIN { printf "%-42s %s\n", "Copperkin", "Qt floor" } { print }'

# Ctrl+wheel notches on the coin (at its centre, zoom 0.25), alternately up and down.
seed_settings
launched="$("$build/bench/xprobe" launch "$build/bin/copperkin")"
pid="$(sed -n 's/.*pid=\([0-9]*\).*/\1/p' <<<"$launched")"
pids+=("$pid")
sleep 1
xdotool mousemove --sync 75 78
for ((i = 0; i < 2 * runs; i++)); do
    "$build/bench/xprobe" notch "$settings_file" $((4 + i % 2))
done | medians >"$work/notch"
printf '%-34s %10s\n' "Ctrl+wheel notch to saved file (ms)" "$(figure notch_ms "$(cat "$work/notch")")"

stop "$pid"

# Reloads (F5 on the coin) in a row, in a fresh start: the resident memory after every
# hundred against that at start. A reload replaces the coin's window; the next F5 goes to
# the new one once it is settled.
seed_settings
launched="$("$build/bench/xprobe" launch "$build/bin/copperkin")"
pid="$(sed -n 's/.*pid=\([0-9]*\).*/\1/p' <<<"$launched")"
pids+=("$pid")
coin_window() { xdotool search --onlyvisible --pid "$pid" --name '^planet Widget$' 2>/dev/null | head -n1; }
# The coin's window other than $1 once it stays the same for a moment; at most 20 s.
settled_coin_window() {
    local previous="$1" window deadline=$((SECONDS + 20))
    while ((SECONDS < deadline)); do
        window="$(coin_window)"
        if [[ -n "$window" && "$window" != "$previous" ]]; then
            sleep 0.05
            [[ "$(coin_window)" == "$window" ]] && echo "$window" && return 0
        fi
        sleep 0.01
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "run_bench.sh: no new coin window within 20 s of a reload" >&2
    else
        echo "run_bench.sh: the program ended during the reloads" >&2
    fi
    return 1
}
# Memory is read once a reload has settled: after the coin's first paint, which decodes
# its picture, and after the program has given back what that passing work freed.
readonly SETTLE_S=2
memory=()
window="$(settled_coin_window "")"
sleep "$START_S"
at_start="$(rss_kb "$pid")"
for ((i = 1; i <= RELOADS; i++)); do
    # Now and then a window that stood still for the settling moment is replaced all the
    # same before the key reaches it, and xdotool dies of the X error. The coin was
    # reloaded either way: the loop goes on with the window that replaced it.
    xdotool key --window "$window" F5 2>/dev/null || true
    window="$(settled_coin_window "$window")"
    if ((i % 100 == 0)); then
        sleep "$SETTLE_S"
        memory+=("$(rss_kb "$pid")")
    fi
done
stop "$pid"
echo "resident memory (kB) at ${START_S} s: $at_start; after every 100 of $RELOADS reloads: ${memory[*]}"
awk -v first="$at_start" -v last="${memory[-1]}" 'BEGIN {
    growth = last - first
    printf "growth over %d reloads: %d kB (%.1f %%): %s (within 2 %% of the memory at start)\n", '"$RELOADS"', growth,
        100 * growth / first, (growth <= 0.02 * first ? "met" : "MISSED") }'
