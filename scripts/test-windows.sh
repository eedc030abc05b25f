#!/usr/bin/env bash
# Builds the Windows program and its tests with mingw-w64 (scripts/build-windows.sh, which
# makes the Qt for Windows first when its cache lacks it) and runs them through ctest under
# Wine, headless: the Qt-free libraries' and the Win32 services' tests in a Wine prefix
# inside the build folder (build-win/, or $COPPERKIN_BUILD_DIR-win) with Wine's null
# graphics driver, and the end-to-end tests, which start Copperkin.exe from the unpacked
# zip on displays of their own, in a second prefix there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${COPPERKIN_BUILD_DIR:-$root/build}-win"
bash "$root/scripts/install-deps.sh" --test
bash "$root/scripts/build-windows.sh" -DCOPPERKIN_BUILD_TESTS=ON \
     -DCOPPERKIN_WARNINGS_AS_ERRORS="${COPPERKIN_WARNINGS_AS_ERRORS:-OFF}"

export WINEPREFIX="$build/wineprefix"
export WINEDEBUG=-all
# No Mono or Gecko installers, and no menu entries written into the user's home.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
unset DISPLAY WAYLAND_DISPLAY
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64

bash "$root/scripts/wine-prefix.sh" "$WINEPREFIX" null
trap '"$wineserver" -k 2>/dev/null || true' EXIT
# One server for the whole run (without it each test would start and stop its
# own), stopped by the trap however the run ends, with every Wine process in it.
"$wineserver" -p
# Wine's own services start with the first program; start them now, away from
# ctest's output pipes, which a service would otherwise hold open until the timeout.
"$wine" cmd.exe /c exit >/dev/null 2>&1

cd "$build"
ctest --output-on-failure --timeout 120 --parallel 2
