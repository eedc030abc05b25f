#!/usr/bin/env bash
# Runs a fuzz target for a fixed number of inputs, from a fixed seed, starting from the
# committed corpus. What it learns stays in a temporary folder; an input that breaks
# the target is kept there and printed. Usage: run_fuzz.sh <target> <corpus> <runs>
set -euo pipefail
target="$1" corpus="$2" runs="$3"
work="$(mktemp -d /tmp/copperkin-fuzz.XXXXXX)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
if ! "$target" -runs="$runs" -seed=1 -max_len=4096 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/corpus" "$corpus"; then
    for found in "$work"/crash-* "$work"/timeout-* "$work"/leak-* "$work"/oom-*; do
        [[ -f "$found" ]] || continue
        echo "--- $found" >&2
        od -c "$found" | head -n 40 >&2
    done
    exit 1
fi
