# The harness's Wine side, sourced by harness.sh when E2E_WINE_PREFIX is set: the Windows
# program started through Wine in that prefix, its settings where Windows keeps them, and
# the prefix's own processes stopped with the test.
#
#   e2e_wine_dpi N        the screen's DPI (Windows' LogPixels; 96 is 100 %), before the start
#   e2e_wine_reg args...  Windows' reg.exe in the prefix (query, add, delete)
#   e2e_wine_own_prefix   the test goes on in a copy of the prefix of its own, for what no
#                         later test may see (an installation)
#   e2e_wine_presses_taken  the button presses Wine took for the program's windows

export WINEPREFIX="$E2E_WINE_PREFIX" WINEDEBUG=-all
# No Mono or Gecko installers, and no menu entries written into the user's home.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
E2E_WINE=/usr/lib/wine/wine64
E2E_WINESERVER=/usr/lib/wine/wineserver64
E2E_COMMAND=("$E2E_WINE" "$E2E_PROGRAM")
# The program's log gets Wine's trace of the X events it takes: e2e_open_menu tells from it
# a right-click the program's window took from one the X server never delivered to it.
E2E_PROGRAM_ENVIRONMENT=(WINEDEBUG=-all,trace+event)
settings_file_in() { echo "$1/drive_c/users/$(id -un)/AppData/Roaming/Copperkin/settings.ini"; }
SETTINGS_FILE="$(settings_file_in "$WINEPREFIX")"

# The button presses Wine took for the program's X windows since the program started, one
# line each: "ButtonPress for hwnd/window <its window handle>/<the X window, hexadecimal>".
e2e_wine_presses_taken() {
    grep -a -o 'ButtonPress for hwnd/window 0x[0-9a-f]*/[0-9a-f]*' "$E2E_TMP/program.log" || true
}

e2e_wine_reg() { "$E2E_WINE" reg.exe "$@" 2>/dev/null | tr -d '\r'; }

# The server is told to end and then waited for: the next Wine program, perhaps the next
# test's first, would otherwise reach the ending server and fail.
e2e_wine_stop() {
    "$E2E_WINESERVER" -k 2>/dev/null || true
    "$E2E_WINESERVER" -w 2>/dev/null || true
}

# Wine's desktop process starts with the prefix's first program and keeps the display it
# found: what runs before the test's display is up is ended before the program starts.
e2e_wine_dpi() {
    e2e_wine_reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
    e2e_wine_stop
}

e2e_wine_own_prefix() {
    e2e_wine_stop
    cp -a "$WINEPREFIX" "$E2E_TMP/prefix"
    export WINEPREFIX="$E2E_TMP/prefix"
    SETTINGS_FILE="$(settings_file_in "$WINEPREFIX")"
}

# Every test starts as a new user of the program would: no settings, nothing in the cache
# folder, no start-up entry, at 100 %.
rm -rf "$(dirname "$SETTINGS_FILE")" "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Copperkin"
e2e_wine_reg delete 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v CopperkinWidget /f >/dev/null || true
e2e_wine_dpi 96
