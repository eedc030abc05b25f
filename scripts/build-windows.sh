#!/usr/bin/env bash
# Cross-builds the Windows program, Copperkin.exe, on Linux with mingw-w64 into build-win/
# (or $COPPERKIN_BUILD_DIR-win), against the Qt for Windows that build-qt-windows.sh makes
# (or takes from its cache). With --package first, it then makes what a Windows user
# downloads: build-win/Copperkin-<version>-win64.zip and Copperkin-<version>-win64-setup.exe.
# Further arguments go to CMake's configure step.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
package=""
if [[ "${1:-}" == "--package" ]]; then
    package=1
    shift
fi
base="${COPPERKIN_BUILD_DIR:-$root/build}"
build="$base-win"
qt="$(bash "$root/scripts/build-qt-windows.sh" | tail -n1)"

# The pictures and sounds are drawn by the native generator: the same files either way.
# COPPERKIN_ARTWORK_BUILD_DIR names a native build to take it from (built there if needed).
host="${COPPERKIN_ARTWORK_BUILD_DIR:-$base-win-host}"
cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCOPPERKIN_BUILD_TESTS=OFF >/dev/null
cmake --build "$host" --target copperkin-artwork

# Qt's toolchain file finds the Qt for Windows and hands the compilers over to ours.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
      -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DCOPPERKIN_ARTWORK_GENERATOR="$host/resources/generator/copperkin-artwork" \
      -DCOPPERKIN_CORE_ONLY=OFF "$@"
cmake --build "$build" --parallel "$(nproc)"
if [[ -n "$package" ]]; then
    (cd "$build" && cpack -G "ZIP;NSIS")
fi
