#!/usr/bin/env bash
# Prints a running program's resident memory by mapping, largest first, in kB: the
# heap, anonymous memory (thread stacks, large allocations, Qt's shared-memory
# images), and each mapped file (libraries, fonts, locale) by its name.
# Usage: memory_map.sh <pid> [lines]
set -euo pipefail
pid="${1:?usage: memory_map.sh <pid> [lines]}"
lines="${2:-12}"
awk '
    /^[0-9a-f]+-[0-9a-f]+ / {
        name = $6 == "" ? "[anonymous]" : $6
        sub(/.*\//, "", name)
        next
    }
    /^Rss:/ { rss[name] += $2; total += $2 }
    END {
        for (name in rss) if (rss[name] > 0) printf "%d %s\n", rss[name], name
        printf "%d %s\n", total, "(total)"
    }' "/proc/$pid/smaps" | sort -rn | head -n "$((lines + 1))"
