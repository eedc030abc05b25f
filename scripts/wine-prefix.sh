#!/usr/bin/env bash
# Makes a Wine prefix (a new Windows user's profile) once: wine-prefix.sh FOLDER [null].
# With "null", Wine's null graphics driver: windows exist and keep their order, but
# nothing is drawn and no display is needed. A folder that holds a prefix finished by
# this recipe is left as it is.
set -euo pipefail
export WINEPREFIX="$1" WINEDEBUG=-all
# No Mono or Gecko installers, and no menu entries written into the user's home.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
unset DISPLAY WAYLAND_DISPLAY
ready="$WINEPREFIX/.copperkin-ready"
recipe="layered windows unshaped"
[[ "$(cat "$ready" 2>/dev/null)" == "$recipe" ]] && exit 0
echo "Preparing the Wine prefix $WINEPREFIX"
# wineboot has been seen to fail once on a busy machine, saying nothing: it is given a
# second try on a clean folder, and its own words are shown when that fails too.
boot() {
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    /usr/lib/wine/wine64 wineboot.exe -i >"$WINEPREFIX.boot.log" 2>&1
}
if ! boot; then
    echo "wineboot failed; trying once more after stopping the prefix's server"
    /usr/lib/wine/wineserver64 -k 2>/dev/null || true
    boot || { cat "$WINEPREFIX.boot.log"; exit 1; }
fi
rm -f "$WINEPREFIX.boot.log"
if [[ "${2:-}" == null ]]; then
    /usr/lib/wine/wine64 reg.exe add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
else
    # Wine cuts a layered window's X window to the shape of its visible pixels, for X
    # servers without a compositor; the test displays have one, and show a layered window
    # as Windows does without it. A frame with no visible pixel, the hidden coin's, gives an
    # empty shape, and behind that xcompmgr went on showing the window's last picture.
    /usr/lib/wine/wine64 reg.exe add 'HKCU\Software\Wine\X11 Driver' /v ShapeLayeredWindows /d n /f >/dev/null
fi
# A new prefix goes on setting itself up in the background; programs started now would
# wait for it, so let it finish and its server stop.
/usr/lib/wine/wineserver64 -w
echo "$recipe" >"$ready"
