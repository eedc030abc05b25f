#!/usr/bin/env bash
# Builds the Qt-free libraries and their tests for 64-bit Windows with mingw-w64
# and runs them through ctest under Wine, headless, in a Wine prefix of its own
# inside the build folder (build-win/, or $COPPERKIN_BUILD_DIR-win).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${COPPERKIN_BUILD_DIR:-$root/build}-win"
bash "$root/scripts/install-deps.sh" --test

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DCOPPERKIN_CORE_ONLY=ON -DCOPPERKIN_BUILD_TESTS=ON \
      -DCOPPERKIN_WARNINGS_AS_ERRORS="${COPPERKIN_WARNINGS_AS_ERRORS:-OFF}"
cmake --build "$build" --parallel 2

export WINEPREFIX="$build/wineprefix"
export WINEDEBUG=-all
# No Mono or Gecko installers, and no menu entries written into the user's home.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
unset DISPLAY WAYLAND_DISPLAY
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64

trap '"$wineserver" -k 2>/dev/null || true' EXIT
ready="$WINEPREFIX/.copperkin-ready"
if [[ ! -f "$ready" ]]; then
    echo "Preparing the Wine prefix $WINEPREFIX"
    rm -rf "$WINEPREFIX"
    "$wine" wineboot.exe -i >/dev/null 2>&1
    # The null graphics driver: windows exist and keep their order, but nothing is drawn.
    "$wine" reg.exe add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
    # A new prefix goes on setting itself up in the background; tests started now
    # would wait for it, so let it finish and its server stop.
    "$wineserver" -w
    touch "$ready"
fi
# One server for the whole run (without it each test would start and stop its
# own), stopped by the trap however the run ends, with every Wine process in it.
"$wineserver" -p
# Wine's own services start with the first program; start them now, away from
# ctest's output pipes, which a service would otherwise hold open until the timeout.
"$wine" cmd.exe /c exit >/dev/null 2>&1

cd "$build"
ctest --output-on-failure --timeout 120 --parallel 2
