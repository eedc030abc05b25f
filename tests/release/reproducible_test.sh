#!/usr/bin/env bash
# Two builds of the same sources in different folders give the same bytes: builds the
# Debian package(s) and the Windows program with its zip a second time, beside the first
# ones (BASE-again/, BASE-again-win/) and without tests, and compares every .deb,
# Copperkin.exe and the zip with those of the first builds (BASE/, BASE-win/). On a
# difference it fails and shows how they differ: diffoscope's report where it is installed
# (install-deps.sh --test installs it), else which members differ and the first bytes.
# With DEBIAN13_BASE, the Debian 13 lane's packages (scripts/test-debian13.sh) are built
# a second time too, in a clean Debian 13 of their own, and compared likewise.
# Usage: reproducible_test.sh BASE [DEBIAN13_BASE]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
first="$1"
again="$first-again"
version="$(sed -n 's/^project(Copperkin VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
failed=0

same() {
    if cmp -s "$1" "$2"; then
        echo "reproducible: $(basename "$2")"
        return
    fi
    failed=1
    echo "NOT reproducible: $1 and $2 differ" >&2
    if command -v diffoscope >/dev/null; then
        diffoscope --text - "$1" "$2" >&2 || true
    else
        byte_summary "$1" "$2" >&2
    fi
}

# Without diffoscope: for a package or an archive, which of its members differ, then how
# many bytes differ and the first of them.
byte_summary() {
    local unpacked
    unpacked="$(mktemp -d)"
    case "$1" in
        *.deb) dpkg-deb -R "$1" "$unpacked/first" && dpkg-deb -R "$2" "$unpacked/again" ;;
        *.zip) unzip -q "$1" -d "$unpacked/first" && unzip -q "$2" -d "$unpacked/again" ;;
    esac
    [[ -d "$unpacked/first" ]] && diff -rq "$unpacked/first" "$unpacked/again" || true
    rm -rf "$unpacked"
    echo "$(cmp -l "$1" "$2" 2>/dev/null | wc -l) bytes differ, the first at:"
    cmp -l "$1" "$2" 2>/dev/null | head -n 5 || true
}

rm -rf "$again" "$again-win"
COPPERKIN_BUILD_DIR="$again" bash "$root/scripts/build-deb.sh" -DCOPPERKIN_BUILD_TESTS=OFF >/dev/null
for deb in "$first"/*.deb; do
    same "$deb" "$again/$(basename "$deb")"
done

if [[ -n "${2:-}" ]]; then
    rm -rf "$2-again"
    bash "$root/scripts/in-debian.sh" trixie env COPPERKIN_BUILD_DIR="$2-again" \
        bash "$root/scripts/build-deb.sh" -DCOPPERKIN_BUILD_TESTS=OFF >/dev/null
    for deb in "$2"/*.deb; do
        same "$deb" "$2-again/$(basename "$deb")"
    done
fi

# The first Windows build's generator draws the pictures and sounds again: the Debian
# packages have just shown that a second generator draws the same ones.
COPPERKIN_BUILD_DIR="$again" COPPERKIN_ARTWORK_BUILD_DIR="$first-win-host" \
    bash "$root/scripts/build-windows.sh" --package -DCOPPERKIN_BUILD_TESTS=OFF >/dev/null
same "$first-win/bin/Copperkin.exe" "$again-win/bin/Copperkin.exe"
same "$first-win/Copperkin-$version-win64.zip" "$again-win/Copperkin-$version-win64.zip"
exit "$failed"
