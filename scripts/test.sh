#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test through ctest; then
# makes the Debian packages and installs, drives and removes them in a clean Debian of
# this machine's release. On Debian 12 the Debian 13 lane (scripts/test-debian13.sh)
# builds and tests the project in a clean Debian 13 as well.
# COPPERKIN_SANITIZERS (e.g. "address,undefined", as CI sets it) runs the Linux
# suite a second time, built with those sanitizers in build-sanitizers/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${COPPERKIN_BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh" --test

# Every test runs in a temporary home: the run fails if it changed a file in the real one.
# The build's own caches there are left out: ccache's, the Qt for Windows (~/.cache/copperkin)
# and what Wine keeps for itself.
home_files() {
    local folder
    for folder in "$HOME/.config" "$HOME/.cache" "$HOME/.local" "$HOME/.wine"; do
        [[ -d "$folder" ]] || continue
        find "$folder" \( -path "${CCACHE_DIR:-$HOME/.cache/ccache}" -o -path "$HOME/.config/ccache" \
            -o -path "${COPPERKIN_QT_WIN_CACHE:-$HOME/.cache/copperkin}" -o -path "$HOME/.cache/wine" \) -prune \
            -o ! -type d -printf '%p %T@\n'
    done | sort
}
home_before="$(mktemp)"
home_files >"$home_before"
# COPPERKIN_WARNINGS_AS_ERRORS=ON (as CI sets it) makes a warning in our code fail the build.
warnings=-DCOPPERKIN_WARNINGS_AS_ERRORS="${COPPERKIN_WARNINGS_AS_ERRORS:-OFF}"

# A Qt for Windows missing from the cache is built meanwhile, at the idle priority: it gets
# the cores only while the Linux builds and tests leave them free (the end-to-end tests
# mostly wait), and the Windows part below waits for it. A run that stops early stops it.
qt_log="$(mktemp)"
setsid chrt --idle 0 bash "$root/scripts/build-qt-windows.sh" >"$qt_log" 2>&1 &
qt_build=$!
# So is the Debian 13 lane's build, on a machine of another release; its tests come after
# this machine's own.
lane_log="$(mktemp)"
lane_build=""
if [[ "$(. /etc/os-release && echo "$VERSION_CODENAME")" != trixie ]]; then
    setsid chrt --idle 0 bash "$root/scripts/test-debian13.sh" build "$warnings" >"$lane_log" 2>&1 &
    lane_build=$!
fi
trap 'kill -- -"$qt_build" ${lane_build:+-"$lane_build"} 2>/dev/null || true; rm -f "$home_before" "$qt_log" "$lane_log"' EXIT

# Builds into a folder and runs its tests: test_in <folder> <cmake options>...
test_in() {
    local folder="$1"
    shift
    COPPERKIN_BUILD_DIR="$folder" bash "$root/scripts/build.sh" "$warnings" "$@"
    (cd "$folder" && ctest --output-on-failure --timeout 300 --parallel 2)
}

test_in "$build" -DCOPPERKIN_BUILD_TESTS=ON
# The Debian packages of that build: checked by lintian, installed with apt into a clean
# Debian 12 of their own, driven and removed again (this machine's system is not touched).
debs="$(COPPERKIN_BUILD_DIR="$build" bash "$root/scripts/build-deb.sh" "$warnings" -DCOPPERKIN_BUILD_TESTS=ON | tail -n2)"
mapfile -t debs <<<"$debs"
bash "$root/tests/package/debian_package_test.sh" "${debs[@]}"
# The fuzz targets, built with clang and checked by the sanitizers, each for a short run.
CXX=clang++ test_in "$build-fuzz" -DCOPPERKIN_CORE_ONLY=ON -DCOPPERKIN_BUILD_TESTS=OFF -DCOPPERKIN_FUZZ=ON \
    -DCOPPERKIN_SANITIZERS=address,undefined,fuzzer-no-link
if [[ -n "${COPPERKIN_SANITIZERS:-}" ]]; then
    export UBSAN_OPTIONS=print_stacktrace=1
    # GCC 12's leak checker misreads the dynamic TLS of a library loaded at run time
    # (a Qt plugin) under glibc 2.36 and crashes at exit ("Tracer caught signal 11"):
    # it stops tracking those blocks; leaks are still looked for everywhere else.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0"
    test_in "$build-sanitizers" -DCOPPERKIN_BUILD_TESTS=ON -DCOPPERKIN_SANITIZERS="$COPPERKIN_SANITIZERS"
fi

if [[ -n "$lane_build" ]]; then
    if ! wait "$lane_build"; then
        cat "$lane_log" >&2
        echo "test.sh: the Debian 13 lane could not build the project (its log is above)." >&2
        exit 1
    fi
    bash "$root/scripts/test-debian13.sh" test
fi

if ! wait "$qt_build"; then
    cat "$qt_log" >&2
    echo "test.sh: the Qt for Windows could not be built (its log is above)." >&2
    exit 1
fi
grep '^\[qt-windows\]' "$qt_log" >&2 || true
bash "$root/scripts/test-windows.sh"
# The Windows program, its zip and the Debian package built a second time, in other
# folders, give the same bytes as the builds above.
bash "$root/tests/release/reproducible_test.sh" "$build" ${lane_build:+"${COPPERKIN_DEBIAN13_BUILD_DIR:-$root/build-debian13}"}
if ! home_changes="$(home_files | diff "$home_before" -)"; then
    echo "test.sh: the tests changed files in the real home ($HOME):" >&2
    echo "$home_changes" >&2
    exit 1
fi
