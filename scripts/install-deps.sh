#!/usr/bin/env bash
# Installs the Debian packages that building and packaging need; with --windows, what
# cross-building Qt and the program for Windows needs; with --test, what every test needs
# (both of those, the validators of the Debian package, mmdebstrap for the clean system it is
# installed into, the window managers of the common desktops and their Wayland compositors,
# diffoscope to show how two builds differ).
# Does nothing when they are all present already, so repeated runs stay quick.
set -euo pipefail

build_packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-multimedia-dev qt6-svg-dev libxcb1-dev
                libxcb-shape0-dev fp-utils-3.2.2 fonts-dejavu-extra xdg-utils dpkg-dev file)
windows_packages=(g++-mingw-w64-x86-64-posix wine64 dpkg-dev nsis zip unzip)
test_packages=(libgtest-dev googletest xvfb xauth xdotool x11-utils x11-xserver-utils
               imagemagick openbox xcompmgr clang libclang-rt-14-dev
               lintian desktop-file-utils appstream man-db mmdebstrap weston xwayland qt6-wayland
               xfwm4 kwin-x11 mutter marco mate-settings-daemon-common icewm fluxbox picom dbus-daemon
               kwin-wayland sway diffoscope-minimal)

packages=("${build_packages[@]}")
case "${1:-}" in
    --windows) packages+=("${windows_packages[@]}") ;;
    --test) packages+=("${windows_packages[@]}" "${test_packages[@]}") ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt_options=(-y -q --no-install-recommends -o DPkg::Lock::Timeout=600)
apt-get update -q -o DPkg::Lock::Timeout=600
apt-get install "${apt_options[@]}" "${missing[@]}"
