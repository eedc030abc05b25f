#!/usr/bin/env bash
# The Debian packages as a user meets them, in a clean, minimal Debian (mmdebstrap:
# essential packages and apt, no desktop, no Qt), so that a dependency the packages do
# not declare fails here: lintian finds nothing against either package; apt installs
# copperkin without its recommendations and brings no Qt Multimedia; the launcher,
# metainfo and manual page are where the desktop looks for them and pass their
# validators; the command answers --help and --version; started from the launcher's
# Exec line on a private display, the program draws its coin in a window whose class is
# the launcher's StartupWMClass, opens its menu, help pages and preferences, runs silent
# and says why, writes a start-at-login entry that starts the installed command, and
# shows its hidden coin again when the launcher's "Show the Coin" action runs. Then
# copperkin-sound brings Qt Multimedia and the program loads the module for its sound.
# Then apt removes both: no file of them is left, the user's settings stay, and the
# start-at-login entry names a program that is gone, so the desktop skips it.
#
# debian_package_test.sh COPPERKIN.deb COPPERKIN-SOUND.deb (as root), in this machine's own
# Debian release or the one MINIMAL_DEBIAN_SUITE names (trixie, ...). This machine's own
# system is not touched: the clean one is unpacked into a temporary folder, used through
# chroot in a mount namespace of the test's own, and removed at the end.
set -euo pipefail
if [[ -z "${COPPERKIN_OWN_MOUNTS:-}" ]]; then
    # Whatever the test mounts goes with its namespace, also if the test is killed.
    exec unshare --mount --propagation private env COPPERKIN_OWN_MOUNTS=1 bash "$0" "$@"
fi
main_deb="$(realpath "${1:?which copperkin .deb to test}")"
sound_deb="$(realpath "${2:?which copperkin-sound .deb to test}")"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/minimal_debian.sh" # before the harness moves HOME
export COPPERKIN_PROGRAM=/usr/bin/copperkin
source "$here/../e2e/harness.sh"
source "$here/../e2e/coin_menu.sh"
source "$here/../e2e/prefs_window.sh"
source "$here/../e2e/desktop_opener.sh"

readonly APP_ID=org.example.copperkin
readonly LAUNCHER=/usr/share/applications/$APP_ID.desktop
readonly AUTOSTART_ENTRY="$XDG_CONFIG_HOME/autostart/CopperkinWidget.desktop"
MODULES="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/copperkin"
readonly MODULES
# At zoom 0.5 the coin covers (7.5, 13.5) to (292.5, 298.5) of its window.
readonly COIN_CENTRE_X=150 COIN_CENTRE_Y=156
ROOT="$(mktemp -d "/var/tmp/copperkin-debian$(minimal_debian_release).XXXXXX")"
readonly ROOT
# The program runs in the clean system, with the test's folders at the same paths.
E2E_COMMAND=(chroot "$ROOT" "$COPPERKIN_PROGRAM")

in_root() { minimal_debian_run "$ROOT" "$@"; }
apt_in_root() {
    in_root env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o Dpkg::Use-Pty=0 "$@" >>"$E2E_TMP/apt.log" 2>&1 \
        || e2e_fail "apt-get $* failed: $(tail -n 20 "$E2E_TMP/apt.log")"
}
installed_packages() { in_root dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | sed -n 's/^ii  *//p' | sort; }
# The packages installed since a list was taken, and what they weigh.
brought_in_since() {
    local packages
    packages="$(comm -13 "$1" <(installed_packages))"
    echo "apt brought in $(wc -l <<<"$packages") packages, $(($(in_root dpkg-query -W -f='${Installed-Size}\n' \
        $packages | paste -sd+))) kB installed" >&2
    echo "$packages"
}
package_files() { in_root dpkg-query -L "$@"; }

leave_no_trace() {
    e2e_cleanup
    minimal_debian_unmount "$ROOT"
    rm -rf --one-file-system "$ROOT"
}
trap leave_no_trace EXIT

stop_program() {
    kill "$COIN_PID"
    wait "$COIN_PID" 2>/dev/null || true
    COIN_PID=""
}

echo "--- the packages" >&2
for deb in "$main_deb" "$sound_deb"; do
    dpkg-deb --info "$deb" | sed -n 's/^ \(Package\|Version\|Installed-Size\|Depends\|Recommends\):/&/p' >&2
    echo "size of $(basename "$deb"): $(stat -c %s "$deb") bytes" >&2
done

echo "--- lintian" >&2
lintian --fail-on error,warning --info "$main_deb" "$sound_deb" >&2 || e2e_fail "lintian has errors or warnings"

echo "--- a clean Debian $(minimal_debian_release)" >&2
minimal_debian_unpack "$ROOT"
minimal_debian_mount "$ROOT" "$E2E_TMP"
cp "$main_deb" "$sound_deb" "$E2E_TMP/"
apt_in_root update
installed_packages >"$E2E_TMP/packages-before"

echo "--- install copperkin" >&2
apt_in_root install --no-install-recommends "$E2E_TMP/$(basename "$main_deb")"
brought_in="$(brought_in_since "$E2E_TMP/packages-before")"
multimedia="$(grep -E '^(libqt6multimedia|libgstreamer|libav(codec|format|util)|libpulse)' <<<"$brought_in" || true)"
[[ -z "$multimedia" ]] || e2e_fail "copperkin brought in the sound module's libraries: $multimedia"

for file in "$LAUNCHER" /usr/share/metainfo/$APP_ID.metainfo.xml /usr/share/icons/hicolor/scalable/apps/$APP_ID.svg \
    /usr/share/icons/hicolor/48x48/apps/$APP_ID.png /usr/share/man/man1/copperkin.1.gz \
    /usr/share/doc/copperkin/copyright /usr/share/doc/copperkin/changelog.gz \
    /usr/share/copperkin/resources/images/Copperkin.png /usr/share/copperkin/help/index.html; do
    [[ -f "$ROOT$file" ]] || e2e_fail "$file was not installed"
done
[[ ! -e "$ROOT$MODULES/copperkin-sound.so" ]] || e2e_fail "the sound module came with copperkin"
desktop-file-validate "$ROOT$LAUNCHER" || e2e_fail "the launcher is not a valid desktop entry"
appstreamcli validate --no-net "$ROOT/usr/share/metainfo/$APP_ID.metainfo.xml" >&2 || e2e_fail "the metainfo does not validate"
e2e_expect_eq "$(man -M "$ROOT/usr/share/man" -w copperkin)" "$ROOT/usr/share/man/man1/copperkin.1.gz" \
    "the manual page man finds"

echo "--- the command line" >&2
e2e_expect_eq "$(in_root env -u DISPLAY copperkin --version)" \
    "copperkin $(in_root dpkg-query -W -f='${Version}' copperkin | sed 's/+deb[0-9]*$//')" "copperkin --version"
in_root env -u DISPLAY copperkin --help | grep -q '^Usage: copperkin \[unhide | preferences\]$' || e2e_fail "copperkin --help gave no usage"

echo "--- started from the launcher" >&2
launcher_value() { sed -n "/^\[Desktop Entry\]/,/^\[/s/^$1=//p" "$ROOT$LAUNCHER"; }
read -r -a launcher_command <<<"$(launcher_value Exec)"
E2E_COMMAND=(chroot "$ROOT" "${launcher_command[@]}")
opener_ending_with 0
e2e_settings gaugeSize=50 "maximiseFormX= 100" "maximiseFormY= 100" startup=0 lastSelectedTab=general \
    enableSounds=1 hidingTime=5
e2e_start_program

coin_pixel() { e2e_pixel_at $((100 + COIN_CENTRE_X)) $((100 + COIN_CENTRE_Y)); }
coin_is_copper() {
    local colour red green blue
    colour="$(coin_pixel)"
    red=$((16#${colour:0:2})) green=$((16#${colour:2:2})) blue=$((16#${colour:4:2}))
    ((red > green && green > blue && red > 0x60))
}
coin_is_not_copper() { ! coin_is_copper; }
e2e_wait_until coin_is_copper || e2e_fail "no copper at the coin's centre: $(coin_pixel)"

# WM_CLASS(STRING) = "instance", "class": the desktop ties the window to the launcher by the class.
window_class="$(xprop -id "$COIN_WINDOW" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')"
e2e_expect_eq "$window_class" "$(launcher_value StartupWMClass)" "the coin window's class against the launcher's StartupWMClass"

choose_help_pages # the menu opens, and its help row hands the pages to the desktop
e2e_wait_until opener_was_asked || e2e_fail "Help did not open the pages"
e2e_expect_eq "$(cat "$E2E_TMP/opened")" /usr/share/copperkin/help/index.html "the help pages Help opens"

said_why_silent() { grep -q 'Sounds are off:' "$E2E_TMP/program.log"; }
choose_from_bottom 3 # Lock Widget, which plays its sound
e2e_wait_until bash -c "grep -q '^preventDragging=1' '$SETTINGS_FILE'" || e2e_fail "the lock was not taken"
e2e_wait_until said_why_silent || e2e_fail "without copperkin-sound the program did not say why it is silent"

echo "--- the launcher's action \"Show the Coin\"" >&2
action_value() { sed -n "/^\[Desktop Action show-coin\]/,/^\[/s/^$1=//p" "$ROOT$LAUNCHER"; }
e2e_expect_eq "$(action_value Name)" "Show the Coin" "the launcher's action"
choose_from_bottom 2 # Hide Widget for 60 min.
e2e_wait_until coin_is_not_copper || e2e_fail "the coin is still drawn after Hide"
read -r -a action_command <<<"$(action_value Exec)"
in_root "${action_command[@]}" >>"$E2E_TMP/second.log" 2>&1 || e2e_fail "the action failed: $(cat "$E2E_TMP/second.log")"
# The request is polled every 6 s.
E2E_WAIT=$((6 + E2E_WAIT)) e2e_wait_until coin_is_copper || e2e_fail "the action did not bring the coin back"

echo "--- start at login" >&2
open_prefs_from_the_menu
tick_start_at_login_and_save
e2e_wait_until start_at_login_command_is '"/usr/bin/copperkin"' \
    || e2e_fail "the start-at-login entry starts '$(start_at_login_command)', not the installed command"
desktop-file-validate "$AUTOSTART_ENTRY" || e2e_fail "the start-at-login entry is not a valid desktop entry"
e2e_expect_eq "$(sed -n 's/^TryExec=//p' "$AUTOSTART_ENTRY")" /usr/bin/copperkin "the start-at-login entry's TryExec"
stop_program

echo "--- install copperkin-sound" >&2
installed_packages >"$E2E_TMP/packages-before"
apt_in_root install --no-install-recommends "$E2E_TMP/$(basename "$sound_deb")"
brought_in_since "$E2E_TMP/packages-before" >/dev/null
for file in $MODULES/copperkin-sound.so /usr/share/doc/copperkin-sound/copyright /usr/share/doc/copperkin-sound/changelog.gz; do
    [[ -f "$ROOT$file" ]] || e2e_fail "$file was not installed"
done
E2E_SETTINGS_FILE_WRITTEN="" # the settings as the program saved them
e2e_start_program
# The program's maps name its files as this system sees them.
sound_module_loaded() { grep -q " $ROOT$MODULES/copperkin-sound\.so\$" "/proc/$COIN_PID/maps"; }
choose_from_bottom 3 # Unlock Widget, with the same sound
e2e_wait_until sound_module_loaded || e2e_fail "the installed sound module was not loaded: $(cat "$E2E_TMP/program.log")"
stop_program

echo "--- remove" >&2
package_files copperkin copperkin-sound >"$E2E_TMP/files"
apt_in_root remove copperkin copperkin-sound
while IFS= read -r path; do
    [[ -d "$ROOT$path" && ! -L "$ROOT$path" ]] && continue # folders shared with other packages stay
    [[ ! -e "$ROOT$path" && ! -L "$ROOT$path" ]] || e2e_fail "$path is left after removing the packages"
done <"$E2E_TMP/files"
for folder in /usr/share/copperkin $MODULES /usr/share/doc/copperkin /usr/share/doc/copperkin-sound; do
    [[ ! -e "$ROOT$folder" ]] || e2e_fail "$folder is left after removing the packages"
done
[[ -f "$SETTINGS_FILE" ]] || e2e_fail "the user's settings went with the package"
[[ ! -e "$ROOT$(sed -n 's/^TryExec=//p' "$AUTOSTART_ENTRY")" ]] \
    || e2e_fail "the start-at-login entry's TryExec still names a program"
echo "passed: the Debian packages install into a clean Debian $(minimal_debian_release), run from the launcher and are removed cleanly"
