#!/usr/bin/env bash
# Checks the files the build lays beside the executable: picture sizes and transparent
# corners, the preferences tab icons in every scheme and size, playable WAV headers of short sounds that end in silence, the About text and a
# compiled help file, and off Windows the help pages. Usage: check_resources.sh
# PROGRAM-FOLDER [windows]. Needs ImageMagick.
set -euo pipefail
dir="$1"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Unsigned little-endian integer of $3 bytes at offset $2 of file $1.
le() { od -An -t "u$3" -j "$2" -N "$3" --endian=little "$1" | tr -d ' '; }

alpha_at() { convert "$1" -format "%[fx:int(255*p{$2,$3}.a)]" info:; }

check_picture() { # file, then "square" or an exact WIDTHxHEIGHT
    local file="$dir/resources/images/$1" w h
    [[ -f "$file" ]] || { fail "$1 missing"; return; }
    read -r w h <<<"$(identify -format "%w %h" "$file")"
    if [[ "$2" == square ]]; then
        ((w == h && w >= 570)) || fail "$1 is ${w}x${h}, not a square of at least 570"
    else
        [[ "${w}x${h}" == "$2" ]] || fail "$1 is ${w}x${h}, not $2"
    fi
    for corner in "0 0" "$((w - 1)) 0" "0 $((h - 1))" "$((w - 1)) $((h - 1))"; do
        [[ "$1" == help.png ]] && break # the help sheet is an opaque page
        (($(alpha_at "$file" $corner) == 0)) || fail "$1 is not transparent at corner $corner"
    done
    (($(alpha_at "$file" $((w / 2)) $((h / 2))) == 255)) || fail "$1 is not opaque in the middle"
}

# Every tab's icon in both schemes: a JPEG named by its size in twips, drawn at one
# pixel per 15 twips; the pressed look at the base size only. One identify for them all.
check_tab_icons() {
    local -A shapes=()
    local name shape tab scheme size
    while read -r name shape; do shapes[$name]=$shape; done \
        < <(identify -format "%f %m %wx%h\n" "$dir"/resources/images/*.jpg 2>/dev/null)
    expect_icon() { # file, pixel size of its square
        local got="${shapes[$1]:-missing}"
        [[ "$got" == "JPEG $2x$2" ]] || fail "$1 is $got, not a JPEG of $2x$2"
    }
    for tab in config general position font development sounds windows about; do
        for scheme in dark light; do
            for size in 600 730 834 940 1010; do
                expect_icon "$tab-icon-$scheme-$size.jpg" $(((size * 2 + 15) / 30))
            done
            expect_icon "$tab-icon-$scheme-600-clicked.jpg" 40
        done
    done
}

check_sound() {
    local file="$dir/resources/sounds/$1"
    [[ -f "$file" ]] || { fail "$1 missing"; return; }
    [[ "$(head -c 4 "$file")" == RIFF && "$(dd if="$file" bs=1 skip=8 count=8 status=none)" == "WAVEfmt " ]] \
        || fail "$1 is not a RIFF/WAVE file"
    local format channels rate bits data
    format=$(le "$file" 20 2) channels=$(le "$file" 22 2) rate=$(le "$file" 24 4) bits=$(le "$file" 34 2)
    data=$(le "$file" 40 4)
    [[ "$format/$channels/$rate/$bits" == 1/1/44100/16 ]] \
        || fail "$1 is format $format, $channels channels, $rate Hz, $bits bits"
    ((data + 44 == $(stat -c %s "$file"))) || fail "$1 data size does not match the file"
    ((data > 2 * 44100 / 10 && data < 2 * 44100)) || fail "$1 lasts $data bytes, not 0.1 to 1 s"
    (($(le "$file" 44 2) == 0 && $(le "$file" $((44 + data - 2)) 2) == 0)) \
        || fail "$1 does not start and end on silence"
}

check_picture Copperkin.png square
check_picture about.png 350x670
check_picture help.png 679x518
check_tab_icons
for sound in till.wav lock.wav ting.wav; do check_sound "$sound"; done

about="$dir/resources/txt/about.txt"
[[ -s "$about" ]] && grep -q $'\r$' "$about" || fail "about.txt missing, empty or without CRLF line ends"
[[ "$(head -c 4 "$dir/help/Help.chm" 2>/dev/null)" == ITSF ]] || fail "help/Help.chm missing or not a compiled help file"
# Off Windows the browser shows the pages: each with every page, style sheet and picture
# it refers to.
if [[ "${2:-}" != windows ]]; then
    grep -q '<title>' "$dir/help/index.html" 2>/dev/null || fail "help/index.html missing or not a page"
    for page in "$dir"/help/*.html; do
        for target in $(grep -o '\(href\|src\)="[^"#:]*"' "$page" | sed 's/.*="\(.*\)"/\1/'); do
            [[ -f "$dir/help/$target" ]] || fail "$(basename "$page") refers to $target, which is missing"
        done
    done
fi

((failures == 0)) && echo "all resources present and well formed"
exit $((failures > 0))
