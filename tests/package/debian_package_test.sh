#!/usr/bin/env bash
# The Debian package as a user meets it: lintian finds nothing against it; apt installs
# it; the launcher, metainfo and manual page are where the desktop looks for them and
# pass their validators; the command answers --help and --version; started from the
# launcher's Exec line on a private display, the installed program draws its coin, opens
# its menu and preferences, opens the installed help pages, plays a sound through its
# installed module and writes a start-at-login entry that starts the installed command.
# Then apt removes it: no file of it is left, and the user's settings stay.
#
# debian_package_test.sh PACKAGE.deb (as root). The machine is left as it was found,
# also when a step fails: the package and whatever apt brought in for it are removed.
set -euo pipefail
deb="$(realpath "${1:?which .deb to test}")"
here="$(cd "$(dirname "$0")" && pwd)"
export COPPERKIN_PROGRAM=/usr/bin/copperkin
source "$here/../e2e/harness.sh"
source "$here/../e2e/coin_menu.sh"
source "$here/../e2e/prefs_window.sh"
source "$here/../e2e/desktop_opener.sh"

readonly PACKAGE=copperkin APP_ID=org.example.copperkin
readonly LAUNCHER=/usr/share/applications/$APP_ID.desktop
MODULES="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/copperkin"
readonly MODULES
# At zoom 0.5 the coin covers (7.5, 13.5) to (292.5, 298.5) of its window.
readonly COIN_CENTRE_X=150 COIN_CENTRE_Y=156
apt_options=(-y -q -o DPkg::Lock::Timeout=600)

package_installed() { dpkg-query -W -f='${Status}' "$PACKAGE" 2>/dev/null | grep -q "install ok installed"; }
installed_packages() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | sed -n 's/^ii  *//p' | sort; }

leave_machine_as_found() {
    local brought_in
    # The program goes before its files.
    [[ -z "$COIN_PID" ]] || kill "$COIN_PID" 2>/dev/null || true
    if package_installed; then apt-get remove --purge "${apt_options[@]}" "$PACKAGE" >&2 || true; fi
    brought_in="$(comm -13 "$E2E_TMP/packages-before" <(installed_packages) | tr '\n' ' ')"
    [[ -z "${brought_in// /}" ]] || apt-get purge "${apt_options[@]}" $brought_in >&2 || true
}

package_installed && e2e_fail "$PACKAGE is installed already; this test would replace and remove it"
installed_packages >"$E2E_TMP/packages-before"
trap 'leave_machine_as_found; e2e_cleanup' EXIT

echo "--- the package" >&2
dpkg-deb --info "$deb" | sed -n 's/^ \(Package\|Version\|Installed-Size\|Depends\|Recommends\):/&/p' >&2
echo "size of the .deb: $(stat -c %s "$deb") bytes" >&2

echo "--- lintian" >&2
lintian --fail-on error,warning --info "$deb" >&2 || e2e_fail "lintian has errors or warnings against $deb"

echo "--- install" >&2
apt-get install "${apt_options[@]}" --no-install-recommends "$deb" >&2 || e2e_fail "apt could not install $deb"
dpkg-query -L "$PACKAGE" >"$E2E_TMP/files"

for file in "$LAUNCHER" /usr/share/metainfo/$APP_ID.metainfo.xml /usr/share/icons/hicolor/scalable/apps/$APP_ID.svg \
    /usr/share/icons/hicolor/48x48/apps/$APP_ID.png /usr/share/man/man1/copperkin.1.gz \
    /usr/share/doc/$PACKAGE/copyright /usr/share/doc/$PACKAGE/changelog.gz $MODULES/copperkin-sound.so \
    /usr/share/copperkin/resources/images/Copperkin.png /usr/share/copperkin/help/index.html; do
    [[ -f "$file" ]] || e2e_fail "$file was not installed"
done
desktop-file-validate "$LAUNCHER" || e2e_fail "the launcher is not a valid desktop entry"
appstreamcli validate --no-net /usr/share/metainfo/$APP_ID.metainfo.xml >&2 || e2e_fail "the metainfo does not validate"
e2e_expect_eq "$(man -w copperkin)" /usr/share/man/man1/copperkin.1.gz "the manual page man finds"

echo "--- the command line" >&2
e2e_expect_eq "$(env -u DISPLAY copperkin --version)" "copperkin $(dpkg-query -W -f='${Version}' "$PACKAGE")" \
    "copperkin --version"
env -u DISPLAY copperkin --help | grep -q '^Usage: copperkin \[unhide\]$' || e2e_fail "copperkin --help gave no usage"

echo "--- started from the launcher" >&2
exec_line="$(sed -n 's/^Exec=//p' "$LAUNCHER")"
read -r -a E2E_COMMAND <<<"$exec_line"
opener_ending_with 0
e2e_settings gaugeSize=50 "maximiseFormX= 100" "maximiseFormY= 100" startup=0 lastSelectedTab=general enableSounds=1
e2e_start_program

coin_is_copper() {
    local colour red green blue
    colour="$(e2e_pixel_at $((100 + COIN_CENTRE_X)) $((100 + COIN_CENTRE_Y)))"
    red=$((16#${colour:0:2})) green=$((16#${colour:2:2})) blue=$((16#${colour:4:2}))
    ((red > green && green > blue && red > 0x60))
}
e2e_wait_until coin_is_copper || e2e_fail "no copper at the coin's centre: $(e2e_pixel_at 250 256)"

choose_help_pages # the menu opens, and its help row hands the pages to the desktop
e2e_wait_until opener_was_asked || e2e_fail "Help did not open the pages"
e2e_expect_eq "$(cat "$E2E_TMP/opened")" /usr/share/copperkin/help/index.html "the help pages Help opens"

sound_module_loaded() { grep -q " $MODULES/copperkin-sound\.so\$" "/proc/$COIN_PID/maps"; }
choose_from_bottom 3 # Lock Widget, which plays its sound
e2e_wait_until sound_module_loaded || e2e_fail "the installed sound module was not loaded: $(cat "$E2E_TMP/program.log")"
e2e_wait_until bash -c "grep -q '^preventDragging=1' '$SETTINGS_FILE'" || e2e_fail "the lock was not taken"

open_prefs_from_the_menu
tick_start_at_login_and_save
e2e_wait_until start_at_login_command_is '"/usr/bin/copperkin"' \
    || e2e_fail "the start-at-login entry starts '$(start_at_login_command)', not the installed command"
kill "$COIN_PID"
wait "$COIN_PID" 2>/dev/null || true
COIN_PID=""

echo "--- remove" >&2
apt-get remove "${apt_options[@]}" "$PACKAGE" >&2 || e2e_fail "apt could not remove $PACKAGE"
while IFS= read -r path; do
    [[ -d "$path" && ! -L "$path" ]] && continue # folders shared with other packages stay
    [[ ! -e "$path" && ! -L "$path" ]] || e2e_fail "$path is left after removing $PACKAGE"
done <"$E2E_TMP/files"
for folder in /usr/share/copperkin $MODULES /usr/share/doc/$PACKAGE; do
    [[ ! -e "$folder" ]] || e2e_fail "$folder is left after removing $PACKAGE"
done
[[ -f "$SETTINGS_FILE" ]] || e2e_fail "the user's settings went with the package"
echo "passed: the Debian package installs, runs from its launcher and is removed cleanly"
