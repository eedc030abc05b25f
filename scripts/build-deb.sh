#!/usr/bin/env bash
# Builds the program (scripts/build.sh, into build/ or $COPPERKIN_BUILD_DIR) and makes its
# Debian packages there with cpack: copperkin_<version>_<architecture>.deb and
# copperkin-sound_<version>_<architecture>.deb, whose paths are the last two lines
# printed, in that order. Further arguments go to CMake's configure step.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${COPPERKIN_BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$@" >&2
rm -f "$build"/copperkin_*.deb "$build"/copperkin-sound_*.deb
(cd "$build" && cpack -G DEB >&2)
ls "$build"/copperkin_*.deb
ls "$build"/copperkin-sound_*.deb
