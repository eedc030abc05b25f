#!/usr/bin/env bash
# Installs what is missing, builds, and starts the widget.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" -DCOPPERKIN_BUILD_TESTS=OFF
exec "${COPPERKIN_BUILD_DIR:-$root/build}/bin/copperkin" "$@"
