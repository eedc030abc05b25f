# End-to-end harness: the real program on a private X display, driven by xdotool.
#
# Writing a test file (e.g. menu_test.sh):
#   source "$(dirname "$0")/harness.sh"
#   test_something() {
#       e2e_settings gaugeSize=50          # settings.ini before the start
#       e2e_start_program                  # sets COIN_WINDOW and COIN_PID
#       ...xdotool..., then e2e_expect_eq "$(e2e_setting gaugeSize)" 56 "what it checks"
#   }
#   e2e_main "$@"
# and register it in CMakeLists.txt: copperkin_e2e_tests(menu_test.sh something ...).
# ctest runs the file once per test name. Each test gets its own display (Xvfb,
# a window manager, a compositor), its own temporary HOME, XDG_CONFIG_HOME and XDG_CACHE_HOME, and everything
# it started is stopped when it ends, passed or failed. A test fails through
# e2e_fail (or any failing command: the file runs under set -e).
#
# Helpers:
#   e2e_settings key=value ...   settings for the next start (firstTimeRun=false is implied);
#                                E2E_SETTINGS_TAIL may name a file of further lines for the end
#   e2e_no_settings_file         the next start finds no settings file, as a first start would
#   e2e_open_menu x y            right-clicks the screen point (x, y) and waits for the coin's menu
#   e2e_menu_is_open             true while a menu or a list's popup of the program is shown
#   e2e_pointer_to x y           moves the pointer there and waits until it is
#   e2e_start_program [args]     starts the program, waits for the coin's window
#   e2e_launch_program [args]    starts the program (sets COIN_PID) without waiting;
#                                e2e_wait_for_coin_window waits (and sets COIN_WINDOW)
#   e2e_spawn command ...        starts another program, stopped with the rest
#   e2e_setting key              prints a value from settings.ini ("" when absent)
#   e2e_window_geometry [win]    prints "x y width height" of a window (the coin's by default)
#   e2e_about_card               prints the About card's window while it shows (it shares the coin's
#                                title); fails when it does not show
#   e2e_drag x y dx dy           drags with the left button from screen point (x, y); returns
#                                once the input is sent: wait for its effect, not a while
#   e2e_toplevel_at x y          prints the top-level window (a window manager frame) under a screen point
#   e2e_pixel_at x y             prints the colour of a screen pixel as RRGGBB
#   e2e_coin_window_pixel_at x y prints the colour of a pixel of what the program drew into the
#                                coin's window (before any compositor), as RRGGBB
#   e2e_capture_coin_window what saves the coin's own window as a picture beside the test's log
#                                (E2E_CAPTURES, ctest's Testing/Temporary) and says where
#   e2e_capture_screen what      saves the whole screen there too, and lists the program's
#                                windows (done by e2e_fail once the display is up)
#   e2e_window_description win   prints a window's id, name, place, size, map state and whether
#                                it is override-redirect (a menu), on one line
#   e2e_toplevel_of window       prints the top-level window that holds a window
#   e2e_wait_until command ...   retries a command for up to E2E_WAIT seconds
#   e2e_expect_eq actual expected what
#   e2e_fail message
#   e2e_screen WxH               the screen size of the next display (before e2e_start_display)
#   e2e_window_manager name      the window manager of the next display (before e2e_start_display):
#                                openbox (the default, or $E2E_WINDOW_MANAGER), xfwm4, kwin,
#                                mutter, marco, icewm or fluxbox, each with a compositor
#   e2e_no_window_manager        the next display runs none, so nobody but the program places
#                                windows (before e2e_start_display)
#   e2e_wm_states                prints the window manager's _NET_WM_STATE of the coin's window
#   e2e_start_display            done by e2e_start_program when no display runs yet
#   e2e_run_program [args]       runs a second copy of the program to its end (as a user's
#                                second start would), its output into the test's log
#   e2e_program_output           what the started program has written so far
#
# The Windows program: with E2E_WINE_PREFIX naming a prepared Wine prefix, COPPERKIN_PROGRAM
# is Copperkin.exe, started through Wine on the same kind of display, and SETTINGS_FILE is
# the one under the prefix's %APPDATA%. Tests that share a prefix must not run at once.
set -euo pipefail

E2E_PROGRAM="${COPPERKIN_PROGRAM:?COPPERKIN_PROGRAM must name the built program}"
# Long enough for a machine busy with other builds; a wait ends as soon as its condition holds.
E2E_WAIT="${E2E_WAIT:-10}"
E2E_SCREEN="1920x1080"
E2E_TMP="$(mktemp -d /tmp/copperkin-e2e.XXXXXX)"
E2E_PIDS=()
E2E_SETTINGS=("firstTimeRun=false")
E2E_SETTINGS_FILE_WRITTEN=1
E2E_DISPLAY_UP=""
E2E_FAILED=""
E2E_WINDOW_MANAGER="${E2E_WINDOW_MANAGER:-openbox}"
COIN_WINDOW=""
COIN_PID=""
E2E_PROGRAM_ENVIRONMENT=() # variables for the program started by e2e_launch_program
export HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/home/.config" XDG_CACHE_HOME="$E2E_TMP/home/.cache"
mkdir -p "$XDG_CONFIG_HOME"
unset WAYLAND_DISPLAY
if [[ -n "${E2E_WINE_PREFIX:-}" ]]; then
    source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
else
    E2E_COMMAND=("$E2E_PROGRAM")
    SETTINGS_FILE="$XDG_CONFIG_HOME/Copperkin/settings.ini"
    export QT_QPA_PLATFORM=xcb
fi

e2e_cleanup() {
    # A command that failed outside e2e_fail ended the test (set -e): say which.
    local status=$? command="$BASH_COMMAND" pid
    ((status == 0)) || [[ -n "$E2E_FAILED" ]] \
        || echo "FAILED: the test ended at a failing command, status $status: $command" >&2
    # Newest first, each gone before the next is asked: the program ends as Close does on
    # SIGTERM, which needs its display to the end (without it Qt ends the process at once,
    # and a checked build then reports the libraries' memory as leaked).
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        pid="${E2E_PIDS[i]}"
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
        kill -9 "$pid" 2>/dev/null || true
    done
    [[ -z "${E2E_WINE_PREFIX:-}" ]] || e2e_wine_stop
    # What the program wrote goes into the test's output, where a checked build's
    # findings fail the test (see copperkin_e2e_tests).
    local output
    output="$(e2e_program_output)"
    if [[ -n "$output" ]]; then
        echo "--- program output" >&2
        echo "$output" >&2
    fi
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# What the program wrote, less Wine's trace of the X events it took (see wine.sh), which
# is for the harness.
e2e_program_output() { grep -av ':trace:event:' "$E2E_TMP/program.log" 2>/dev/null || true; }

e2e_fail() {
    E2E_FAILED=1
    echo "FAILED: $*" >&2
    [[ -z "$E2E_DISPLAY_UP" ]] || e2e_capture_screen failure
    if [[ -f "$SETTINGS_FILE" ]]; then
        echo "--- settings.ini" >&2
        cat "$SETTINGS_FILE" >&2
    fi
    exit 1
}

e2e_expect_eq() {
    [[ "$1" == "$2" ]] || e2e_fail "$3: got '$1', expected '$2'"
}

e2e_wait_until() {
    local deadline=$((SECONDS + E2E_WAIT))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

e2e_spawn() {
    "$@" &
    E2E_PIDS+=($!)
}

e2e_screen() { E2E_SCREEN="$1"; }
e2e_window_manager() { E2E_WINDOW_MANAGER="$1"; }
e2e_no_window_manager() { E2E_WINDOW_MANAGER=""; }

# A window manager announces itself before it takes windows on, and a window mapped in
# between can stay unmapped for good. A probe window that gets its frame shows it is ready.
# The probe is the window xev says it made: mutter 48's frames carry the title of the
# window they hold, so a search by name can find the frame instead.
window_manager_takes_windows_on() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" || return 1
    xev -name copperkin-probe -geometry 1x1+0+0 >"$E2E_TMP/probe" 2>&1 &
    local probe_pid=$! probe="" framed=1
    for _ in $(seq 20); do
        probe="$(sed -n 's/^Outer window is \(0x[0-9a-f]*\),.*/\1/p' "$E2E_TMP/probe")"
        if [[ -n "$probe" ]] && xprop -id "$probe" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = '; then
            framed=0
            break
        fi
        sleep 0.05
    done
    kill "$probe_pid" 2>/dev/null
    wait "$probe_pid" 2>/dev/null || true
    return "$framed"
}

# The desktops' own window managers want a session bus, as they have on their desktops:
# one of the test's own, stopped with the rest (dbus-run-session would leave its bus
# behind when stopped), without the accessibility bus that GTK would start beside it
# (GTK 3 asks for it unless NO_AT_BRIDGE, GTK 4, as in mutter 48's frames, unless GTK_A11Y=none).
e2e_start_session_bus() {
    e2e_spawn dbus-daemon --session --nofork --print-address=3 3>"$E2E_TMP/bus"
    e2e_wait_until test -s "$E2E_TMP/bus" || e2e_fail "the session bus did not start"
    export DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$E2E_TMP/bus")" NO_AT_BRIDGE=1 GTK_A11Y=none
}

e2e_start_display() {
    local fd_file="$E2E_TMP/display"
    # Xvfb picks a free display itself and writes its number to the file.
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN}x24" -nolisten tcp -noreset 3>"$fd_file" 2>"$E2E_TMP/xvfb.log" &
    E2E_PIDS+=($!)
    e2e_wait_until test -s "$fd_file" || e2e_fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    export DISPLAY=":$(head -n1 "$fd_file")"
    # A Wine session of the prefix that runs now began without this display, and its desktop
    # would keep the program's windows off it (they go to Wine's null display, 1024x768).
    [[ -z "${E2E_WINE_PREFIX:-}" ]] || e2e_wine_stop
    # Without a compositor the transparent background would be black; those window managers
    # that composite themselves bring their own.
    local compositor=(xcompmgr) manager=()
    case "$E2E_WINDOW_MANAGER" in
        openbox) manager=(openbox --sm-disable) ;;
        xfwm4) manager=(xfwm4 --compositor=on --sm-client-disable) compositor=() ;;
        kwin) manager=(kwin_x11 --replace) compositor=() ;;
        mutter) manager=(mutter --x11 --replace) compositor=() ;;
        marco) manager=(marco --composite --replace) compositor=() ;;
        icewm) manager=(icewm) compositor=(picom --backend xrender) ;;
        fluxbox)
            # Debian's style sets a wallpaper through a helper that is not installed here,
            # which says so in a message box in the middle of the screen.
            mkdir -p "$HOME/.fluxbox"
            echo "background: none" >"$HOME/.fluxbox/overlay"
            manager=(fluxbox) compositor=(picom --backend xrender)
            ;;
        "") ;;
        *) e2e_fail "no window manager named '$E2E_WINDOW_MANAGER'" ;;
    esac
    if ((${#manager[@]})); then
        [[ "$E2E_WINDOW_MANAGER" == @(openbox|icewm|fluxbox) ]] || e2e_start_session_bus
        e2e_spawn "${manager[@]}" >"$E2E_TMP/window-manager.log" 2>&1
        # The desktop environments' managers take a few seconds more on a loaded machine.
        E2E_WAIT=$((E2E_WAIT * 3)) e2e_wait_until window_manager_takes_windows_on \
            || e2e_fail "$E2E_WINDOW_MANAGER did not start: $(cat "$E2E_TMP/window-manager.log")"
    fi
    ((${#compositor[@]} == 0)) || e2e_spawn "${compositor[@]}" >"$E2E_TMP/compositor.log" 2>&1
    E2E_DISPLAY_UP=1
}

e2e_settings() {
    E2E_SETTINGS+=("$@")
}

e2e_no_settings_file() { E2E_SETTINGS_FILE_WRITTEN=""; }

e2e_write_settings() {
    [[ -n "$E2E_SETTINGS_FILE_WRITTEN" ]] || return 0
    mkdir -p "$(dirname "$SETTINGS_FILE")"
    {
        printf '[Software\\Copperkin]\r\n'
        local line
        for line in "${E2E_SETTINGS[@]}"; do printf '%s\r\n' "$line"; done
        [[ -z "${E2E_SETTINGS_TAIL:-}" ]] || cat "$E2E_SETTINGS_TAIL"
    } >"$SETTINGS_FILE"
}

e2e_find_coin_window() {
    COIN_WINDOW="$(xdotool search --all --onlyvisible --pid "$COIN_PID" --name '^planet Widget$' 2>/dev/null | head -n1)"
    [[ -n "$COIN_WINDOW" ]]
}

e2e_launch_program() {
    [[ -n "$E2E_DISPLAY_UP" ]] || e2e_start_display
    e2e_write_settings
    env "${E2E_PROGRAM_ENVIRONMENT[@]}" "${E2E_COMMAND[@]}" "$@" >"$E2E_TMP/program.log" 2>&1 &
    COIN_PID=$!
    E2E_PIDS+=("$COIN_PID")
}

e2e_run_program() {
    "${E2E_COMMAND[@]}" "$@" >>"$E2E_TMP/second.log" 2>&1
}

e2e_start_program() {
    e2e_launch_program "$@"
    e2e_wait_for_coin_window
}

e2e_wait_for_coin_window() {
    # A start takes longer than any later answer on a busy machine (under Wine it starts
    # Wine's own services too, when the server was stopped before it).
    E2E_WAIT=$((3 * E2E_WAIT)) e2e_wait_until e2e_find_coin_window \
        || e2e_fail "the coin's window did not appear: $(e2e_program_output)"
    # Mapped is not yet placed.
    e2e_wait_until bash -c "xwininfo -id $COIN_WINDOW | grep -q 'IsViewable'"
    # Placed is when the window manager has taken it on: put its frame around it, or, for
    # those that frame no undecorated window, marked it as managed.
    if [[ -n "$E2E_WINDOW_MANAGER" ]]; then
        e2e_wait_until bash -c "xprop -id $COIN_WINDOW _NET_FRAME_EXTENTS WM_STATE | grep -q ' = \|state: Normal'" \
            || e2e_fail "the window manager did not take the coin's window on"
    fi
}

e2e_about_card() {
    xdotool search --all --onlyvisible --pid "$COIN_PID" --name '^planet Widget$' 2>/dev/null | grep -vx "$COIN_WINDOW" | head -n1 | grep .
}

e2e_wm_states() {
    xprop -id "$(e2e_toplevel_of "$COIN_WINDOW")" _NET_WM_STATE 2>/dev/null
    xprop -id "$COIN_WINDOW" _NET_WM_STATE 2>/dev/null
}

# Menus and list popups are the program's override-redirect windows named after it.
e2e_menu_is_open() {
    local window
    for window in $(xdotool search --onlyvisible --pid "$COIN_PID" --name '^Copperkin$' 2>/dev/null); do
        xwininfo -id "$window" | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}

# A move to where the pointer already is never ends with --sync: it is skipped.
e2e_pointer_to() {
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    [[ "$X $Y" == "$1 $2" ]] || xdotool mousemove --sync "$1" "$2"
}

e2e_open_menu() {
    # Onto the point from beside it, as a hand comes to it.
    e2e_pointer_to "$(($1 - 20))" "$2"
    e2e_pointer_to "$1" "$2"
    local presses=0 taken
    [[ -z "${E2E_WINE_PREFIX:-}" ]] || presses="$(e2e_wine_presses_taken | wc -l)"
    xdotool click 3
    if [[ -n "${E2E_WINE_PREFIX:-}" ]] && ! E2E_WAIT=5 e2e_wait_until e2e_menu_is_open; then
        # Under Wine a right-click was once not passed on to the program (in a loaded run,
        # not reproduced alone). A press that one of the program's windows took and that
        # brought no menu is a fault; one the X server never delivered is given once more.
        taken="$(e2e_wine_presses_taken | tail -n +$((presses + 1)))"
        [[ -z "$taken" ]] || e2e_fail "no menu 5 s after the right-click at $1,$2 that the program's window took:" \
            "$taken ($(e2e_window_description "0x${taken##*/}"))"
        echo "no menu 5 s after the right-click, and no window of the program took the press: right-clicking once more" >&2
        xdotool click 3
    fi
    e2e_wait_until e2e_menu_is_open || e2e_fail "no menu after the right-click"
}

e2e_setting() {
    [[ -f "$SETTINGS_FILE" ]] || return 0
    sed -n "s/^$1=\(.*\)\r\$/\1/p" "$SETTINGS_FILE" | head -n1
}

e2e_window_geometry() {
    local window="${1:-$COIN_WINDOW}"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "$X $Y $WIDTH $HEIGHT"
}

e2e_toplevel_of() {
    local window="$1" parent root
    root="$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')"
    while parent="$(xwininfo -children -id "$window" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')" \
        && ((parent != root)); do
        window="$parent"
    done
    echo $((window))
}


e2e_toplevel_at() {
    xdotool mousemove --sync "$1" "$2"
    eval "$(xdotool getmouselocation --shell)"
    echo "$WINDOW"
}

pixel_of_window() {
    import -display "$DISPLAY" -window "$1" -crop "1x1+$2+$3" -depth 8 txt:- | sed -n '2s/.*#\([0-9A-F]\{6\}\).*/\1/p'
}
e2e_pixel_at() { pixel_of_window root "$1" "$2"; }
e2e_coin_window_pixel_at() { pixel_of_window "$COIN_WINDOW" "$1" "$2"; }

e2e_capture_coin_window() {
    local picture="${E2E_CAPTURES:-$PWD}/$(basename "$0" .sh).$1.png"
    mkdir -p "$(dirname "$picture")"
    import -display "$DISPLAY" -window "$COIN_WINDOW" "$picture" 2>/dev/null && echo "the coin's window: $picture" >&2
}

e2e_capture_screen() {
    local picture="${E2E_CAPTURES:-$PWD}/$(basename "$0" .sh).$1.screen.png" window
    mkdir -p "$(dirname "$picture")"
    import -display "$DISPLAY" -window root "$picture" 2>/dev/null && echo "the screen: $picture" >&2
    [[ -n "$COIN_PID" ]] || return 0
    local windows
    windows="$(xdotool search --pid "$COIN_PID" 2>/dev/null)" || true
    echo "the program's windows (the coin's is $COIN_WINDOW):" >&2
    for window in $windows; do
        echo "  $(e2e_window_description "$window")" >&2
    done
    [[ -z "$windows" ]] || return 0
    # None carries the program's process id: whose are the windows with its titles, and
    # which of its processes (Wine's among them) run?
    echo "no window of process $COIN_PID; the windows of its titles, with their processes:" >&2
    for window in $(xdotool search --name '^(planet Widget|Copperkin)$' 2>/dev/null); do
        echo "  $(e2e_window_description "$window") $(xprop -id "$window" _NET_WM_PID 2>/dev/null)" >&2
    done
    ps -eo pid,ppid,stat,args | grep -E '[C]opperkin|[w]ine|\.[e]xe' | sed 's/^/  /' >&2 || true
    # None at all would mean its windows went to no X display.
    [[ -z "${E2E_WINE_PREFIX:-}" ]] ||
        echo "X events Wine took for the program: $(grep -ac ':trace:event:' "$E2E_TMP/program.log")" >&2
}

e2e_window_description() {
    local info
    info="$(xwininfo -id "$1" 2>/dev/null)" || { echo "$1 (gone)"; return 0; }
    awk -v id="$1" '
        /^xwininfo: Window id:/ { sub(/^xwininfo: Window id: [^ ]* /, ""); name = $0 }
        /Absolute upper-left X:/ { x = $NF }  /Absolute upper-left Y:/ { y = $NF }
        /  Width:/ { w = $NF }  /  Height:/ { h = $NF }
        /Map State:/ { state = $NF }  /Override Redirect State:/ { redirect = $NF }
        END { printf "%s %s %sx%s+%s+%s %s override-redirect:%s\n", id, name, w, h, x, y, state, redirect }' <<<"$info"
}

e2e_drag() {
    local x="$1" y="$2" dx="$3" dy="$4" step
    # A move without a button first: the program takes its drag anchor from it. The
    # pauses pace the input as a hand would; they are no wait for an effect.
    e2e_pointer_to "$x" "$y"
    sleep 0.1
    xdotool mousedown 1
    for step in 1 2 3 4; do
        xdotool mousemove --sync "$((x + dx * step / 4))" "$((y + dy * step / 4))"
        sleep 0.05
    done
    xdotool mouseup 1
}

e2e_main() {
    local name="${1:?which test to run}"
    declare -F "test_$name" >/dev/null || e2e_fail "no test named $name"
    "test_$name"
    echo "passed: $name"
}
