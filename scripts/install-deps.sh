#!/usr/bin/env bash
# Installs the Debian packages that building and packaging need; with --windows, what
# cross-building Qt and the program for Windows needs; with --test-linux, what the Linux
# build's own tests need (the test framework, Xvfb with openbox and xcompmgr, the X tools
# the end-to-end tests drive and read it with, and the accessibility bus with its reader);
# with --test, what every test needs (all of those, the validators of the Debian package,
# mmdebstrap for the clean systems it is built and installed in, the window managers of the
# common desktops and their Wayland compositors, clang with its sanitizer runtime for the
# fuzz targets, diffoscope to show how two builds differ). Works on Debian 12 and 13: where
# a name differs between releases it is taken from what the system has. From Debian 13 on,
# which has LayerShellQt for Qt 6, the build takes it (the coin as a layer surface) and the
# Linux tests take the compositors that offer layer-shell (and GNOME's, which does not),
# with grim and foot to look at the coin and cover it.
# Does nothing when they are all present already, so repeated runs stay quick.
set -euo pipefail

build_packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-multimedia-dev qt6-svg-dev libxcb1-dev
                libxcb-shape0-dev fp-utils-3.2.2 fonts-dejavu-extra xdg-utils dpkg-dev file)
windows_packages=(g++-mingw-w64-x86-64-posix wine64 dpkg-dev nsis zip unzip)
linux_test_packages=(libgtest-dev googletest xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick openbox
                     xcompmgr desktop-file-utils dbus-daemon at-spi2-core python3-pyatspi)
test_packages=(clang lintian appstream man-db mmdebstrap weston xwayland qt6-wayland
               xfwm4 kwin-x11 mutter marco mate-settings-daemon-common icewm fluxbox picom
               kwin-wayland sway diffoscope-minimal)

layer_shell_build_packages=(liblayershellqtinterface-dev qt6-wayland libwayland-dev wayland-protocols)
layer_shell_test_packages=(sway labwc grim foot kwin-wayland mutter xwayland)

packages=("${build_packages[@]}")
case "${1:-}" in
    --windows) packages+=("${windows_packages[@]}") ;;
    --test-linux) packages+=("${linux_test_packages[@]}") ;;
    --test) packages+=("${windows_packages[@]}" "${linux_test_packages[@]}" "${test_packages[@]}") ;;
esac

updated=""
install_missing() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    ((${#missing[@]} > 0)) || return 0
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    if [[ -z "$updated" ]]; then
        apt-get update -q -o DPkg::Lock::Timeout=600
        updated=1
    fi
    apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}"
}

# A release still in the making has no number yet: it is the newest.
release="$(. /etc/os-release && echo "${VERSION_ID:-99}")"
if ((${release%%.*} >= 13)); then
    packages+=("${layer_shell_build_packages[@]}")
    [[ "${1:-}" != --test-linux && "${1:-}" != --test ]] || packages+=("${layer_shell_test_packages[@]}")
fi

install_missing "${packages[@]}"
if [[ "${1:-}" == --test ]]; then
    # The sanitizers' runtime of the clang installed (libclang-rt-14-dev on Debian 12,
    # libclang-rt-19-dev on Debian 13).
    install_missing "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
fi
