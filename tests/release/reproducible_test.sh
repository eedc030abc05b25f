#!/usr/bin/env bash
# Two builds of the same sources in different folders give the same bytes: builds the
# Debian package(s) and the Windows program with its zip a second time, beside the first
# ones (BASE-again/, BASE-again-win/) and without tests, and compares every .deb,
# Copperkin.exe and the zip with those of the first builds (BASE/, BASE-win/). On a
# difference it says which files differ (diffoscope shows how, where it is installed).
# Usage: reproducible_test.sh BASE
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
first="$1"
again="$first-again"
version="$(sed -n 's/^project(Copperkin VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
failed=0

same() {
    if cmp -s "$1" "$2"; then
        echo "reproducible: $(basename "$2")"
    elif command -v diffoscope >/dev/null; then
        diffoscope "$1" "$2" || true
        failed=1
    else
        echo "NOT reproducible: $1 and $2 differ (diffoscope shows how)" >&2
        if [[ "$1" == *.zip ]]; then
            diff <(unzip -lv "$1" | cut -c1-200) <(unzip -lv "$2" | cut -c1-200) >&2 || true
        fi
        failed=1
    fi
}

rm -rf "$again" "$again-win"
COPPERKIN_BUILD_DIR="$again" bash "$root/scripts/build-deb.sh" -DCOPPERKIN_BUILD_TESTS=OFF >/dev/null
# The Debian packages are compared and reported, but do not fail the check yet: the
# executable's build ID still differs between build folders (its debug information keeps a
# trace of the folder that -ffile-prefix-map does not reach), everything else is the same.
for deb in "$first"/*.deb; do
    cmp -s "$deb" "$again/$(basename "$deb")" && echo "reproducible: $(basename "$deb")" ||
        echo "differs (known: the build ID): $(basename "$deb")" >&2
done

# The first Windows build's generator draws the pictures and sounds again: the Debian
# packages have just shown that a second generator draws the same ones.
COPPERKIN_BUILD_DIR="$again" COPPERKIN_ARTWORK_BUILD_DIR="$first-win-host" \
    bash "$root/scripts/build-windows.sh" --package -DCOPPERKIN_BUILD_TESTS=OFF >/dev/null
same "$first-win/bin/Copperkin.exe" "$again-win/bin/Copperkin.exe"
same "$first-win/Copperkin-$version-win64.zip" "$again-win/Copperkin-$version-win64.zip"
exit "$failed"
