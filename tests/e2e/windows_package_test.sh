#!/usr/bin/env bash
# What a Windows user downloads: the unpacked zip holds everything the program needs and
# nothing it does not, with Copperkin's licence and a notice for every DLL; the installer
# installs it silently, with its licence and notices and a Start-menu entry, the
# installed program starts, and the uninstaller takes its files and its start-at-login
# entry away and leaves the user's settings. Runs under Wine (E2E_WINE_PREFIX).
source "$(dirname "$0")/harness.sh"

objdump=x86_64-w64-mingw32-objdump
lower() { tr '[:upper:]' '[:lower:]'; }
imports_of() { "$objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p' | lower; }
# A system library, or one of the API sets through which Windows forwards to them.
part_of_windows() { [[ "$1" == api-ms-win-* || -f "$WINEPREFIX/drive_c/windows/system32/$1" ]]; }

test_zip_holds_what_the_program_needs() {
    local folder file dll
    folder="$(dirname "$E2E_PROGRAM")"
    local -A shipped=() needed=()
    for file in "$folder"/*.dll; do shipped[$(basename "$file" | lower)]=1; done
    for file in Copperkin.exe platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qjpeg.dll \
        resources/images/Copperkin.png resources/sounds/till.wav resources/txt/about.txt help/Help.chm; do
        [[ -f "$folder/$file" ]] || e2e_fail "$file is missing from the program folder"
    done
    # Everything the program and its plugins load, and what that loads in turn.
    while IFS= read -r -d '' file; do
        for dll in $(imports_of "$file"); do
            needed[$dll]=1
            [[ -n "${shipped[$dll]:-}" ]] || part_of_windows "$dll" \
                || e2e_fail "${file#"$folder/"} needs $dll, which is neither in the folder nor part of Windows"
        done
    done < <(find "$folder" -name '*.exe' -print0 -o -name '*.dll' -print0)
    for dll in "${!shipped[@]}"; do
        [[ -n "${needed[$dll]:-}" ]] || e2e_fail "$dll is in the folder but nothing loads it"
    done
}

# Copperkin's licence and a notice for every DLL, naming only files that ship.
test_notices_cover_every_shipped_dll() {
    local folder notices named dll
    folder="$(dirname "$E2E_PROGRAM")"
    notices="$folder/THIRD-PARTY-NOTICES.txt"
    [[ -f "$folder/LICENSE" ]] || e2e_fail "LICENSE is missing from the program folder"
    [[ -f "$notices" ]] || e2e_fail "THIRD-PARTY-NOTICES.txt is missing from the program folder"
    local -A noticed=()
    for named in $(sed -n 's/^Shipped in: //p' "$notices"); do
        [[ -f "$folder/$named" ]] || e2e_fail "the notices name $named, which is not shipped"
        noticed[$named]=1
    done
    while IFS= read -r dll; do
        [[ -n "${noticed[$dll]:-}" ]] || e2e_fail "$dll is shipped without a notice"
    done < <(cd "$folder" && find . -iname '*.dll' | sed 's|^\./||')
    grep -q '^ *"apt-get source qt6-base=' "$notices" || e2e_fail "the notices lack Qt's source"
}

installed_program() { find "$WINEPREFIX/drive_c" -path '*/Copperkin/Copperkin.exe' 2>/dev/null | head -n1; }
no_installed_program() { [[ -z "$(installed_program)" ]]; }
run_value() {
    e2e_wine_reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v CopperkinWidget | sed -n 's/.*REG_SZ *//p'
}
no_run_value() { [[ -z "$(run_value)" ]]; }

test_installer_installs_starts_and_uninstalls() {
    e2e_wine_own_prefix
    e2e_start_display
    "$E2E_WINE" "$E2E_INSTALLER" /S || e2e_fail "the installer failed"
    local program folder
    program="$(installed_program)"
    [[ -n "$program" ]] || e2e_fail "no Copperkin.exe installed"
    folder="$(dirname "$program")"
    [[ -f "$folder/LICENSE" && -f "$folder/THIRD-PARTY-NOTICES.txt" ]] || e2e_fail "no licence or notices installed"
    [[ -n "$(find "$WINEPREFIX/drive_c" -ipath '*/Start Menu/Programs/Copperkin/Copperkin.lnk')" ]] \
        || e2e_fail "no Start-menu entry"

    E2E_COMMAND=("$E2E_WINE" "$program")
    e2e_settings gaugeSize=50 "maximiseFormX= 100" "maximiseFormY= 100" enableSounds=0
    e2e_start_program
    kill "$COIN_PID"
    wait "$COIN_PID" 2>/dev/null || true

    e2e_wine_reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v CopperkinWidget /d "\"$program\"" /f >/dev/null
    "$E2E_WINE" "$folder/Uninstall.exe" /S || e2e_fail "the uninstaller failed"
    # It runs on from a copy of itself once the first one has returned.
    e2e_wait_until no_installed_program || e2e_fail "the program is still installed: $(ls "$folder")"
    e2e_wait_until bash -c "[[ ! -d '$folder' ]]" || e2e_fail "the uninstaller left $(find "$folder")"
    e2e_wait_until no_run_value || e2e_fail "the start-at-login entry stayed: $(run_value)"
    [[ -f "$SETTINGS_FILE" ]] || e2e_fail "the user's settings went with the program"
}

e2e_main "$@"
