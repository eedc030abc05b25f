#!/usr/bin/env bash
# The Debian 13 lane of the test command (as root, on a Debian of another release): the
# project built and tested against Debian 13's Qt and GCC in a clean Debian 13
# (scripts/in-debian.sh), into build-debian13/ (or $COPPERKIN_DEBIAN13_BUILD_DIR).
#
#   test-debian13.sh build   builds the program with its tests and its Debian packages;
#                            further arguments go to CMake's configure step
#   test-debian13.sh test    runs the unit, widget and end-to-end tests of that build there,
#                            the latter under Xvfb with openbox (the X window managers' and
#                            weston's cases run in the Debian 12 lane only), and the coin as a
#                            layer surface on the Wayland compositors that offer layer-shell
#                            (tests/e2e/compositors_test.sh, which only this build has), then
#                            installs, drives and removes its packages in a second clean
#                            Debian 13 (tests/package/debian_package_test.sh)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${COPPERKIN_DEBIAN13_BUILD_DIR:-$root/build-debian13}"
step="${1:?build or test}"
shift
in_debian13() { bash "$root/scripts/in-debian.sh" trixie "$@"; }

case "$step" in
    build)
        rm -f "$build"/copperkin_*.deb "$build"/copperkin-sound_*.deb
        in_debian13 env COPPERKIN_BUILD_DIR="$build" bash "$root/scripts/build-deb.sh" -DCOPPERKIN_BUILD_TESTS=ON "$@" \
            >/dev/null
        ;;
    test)
        in_debian13 bash -c 'cd "$1" && ctest --output-on-failure --timeout 300 --parallel 2 \
            --exclude-regex "^e2e\.(desktops|wayland)_test\."' ctest "$build"
        debs=("$build"/copperkin_*.deb "$build"/copperkin-sound_*.deb)
        # Built against Debian 13's libraries, which since the 64-bit time change carry t64
        # in their package names.
        depends="$(dpkg-deb --field "${debs[0]}" Depends)"
        if ! grep -q 'libqt6core6t64' <<<"$depends"; then
            echo "test-debian13.sh: the Debian 13 package does not depend on the t64 Qt: $depends" >&2
            exit 1
        fi
        MINIMAL_DEBIAN_SUITE=trixie bash "$root/tests/package/debian_package_test.sh" "${debs[@]}"
        ;;
    *)
        echo "test-debian13.sh: build or test, not $step" >&2
        exit 2
        ;;
esac
