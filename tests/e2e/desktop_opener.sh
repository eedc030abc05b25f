# What the program hands the desktop's opener, for tests that source harness.sh: a
# script on the PATH stands in for xdg-open.

# An opener that notes what it was given and ends with the status.
opener_ending_with() {
    mkdir -p "$E2E_TMP/bin"
    printf '#!/bin/sh\nprintf "%%s" "$1" > "%s/opened"\nexit %s\n' "$E2E_TMP" "$1" >"$E2E_TMP/bin/xdg-open"
    chmod +x "$E2E_TMP/bin/xdg-open"
    export PATH="$E2E_TMP/bin:$PATH"
}
opener_was_asked() { [[ -f "$E2E_TMP/opened" ]]; }
