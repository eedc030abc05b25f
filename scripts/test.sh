#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test through ctest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${COPPERKIN_BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh" --test
# COPPERKIN_WARNINGS_AS_ERRORS=ON (as CI sets it) makes a warning in our code fail the build.
bash "$root/scripts/test-windows.sh"
bash "$root/scripts/build.sh" -DCOPPERKIN_BUILD_TESTS=ON \
    -DCOPPERKIN_WARNINGS_AS_ERRORS="${COPPERKIN_WARNINGS_AS_ERRORS:-OFF}"
cd "$build"
ctest --output-on-failure --timeout 300 --parallel 2
