#!/usr/bin/env bash
# What a Windows user downloads: the unpacked zip holds everything the program needs and
# nothing it does not, with Copperkin's licence and a notice for every DLL; the installer installs it silently for the user who runs it, with
# Start-menu entries (the program, its preferences) and a full entry in the list of
# installed programs; an upgrade keeps the start-at-login value the program wrote; a running copy is closed first, and one that
# does not answer makes a silent upgrade fail without changing anything, as a silent
# downgrade does; /AllUsers installs for everyone; the uninstaller takes the files, the
# start-at-login value and the list entry away and leaves the user's settings. Runs under
# Wine (E2E_WINE_PREFIX), whose user is an administrator: what elevation asks is not seen here.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/coin_menu.sh"
source "$(dirname "$0")/prefs_window.sh"

# At zoom 0.5 the coin covers (7.5, 13.5) to (292.5, 298.5) of its window.
readonly COIN_CENTRE_X=150 COIN_CENTRE_Y=156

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
    # The Windows style: the Vista style's plugin up to Qt 6.6, the "modern" one from 6.7.
    local style=styles/qwindowsvistastyle.dll
    [[ ! -f "$folder/styles/qmodernwindowsstyle.dll" ]] || style=styles/qmodernwindowsstyle.dll
    for file in Copperkin.exe platforms/qwindows.dll "$style" imageformats/qjpeg.dll \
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
    # Windows looks for what an import list names beside the program first, and pins only
    # its known libraries to System32: the program loads these from System32 itself.
    local unpinned
    unpinned="$(imports_of "$folder/Copperkin.exe" | grep -E '^(winmm|uxtheme|version|dwmapi)\.dll$' || true)"
    [[ -z "$unpinned" ]] || e2e_fail "Copperkin.exe imports $unpinned"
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

# The installer's places for the user who runs it, as Windows paths.
USER_FOLDER='C:\users\'"$(id -un)"
INSTALLED="$USER_FOLDER"'\AppData\Local\Programs\Copperkin'
readonly USER_FOLDER INSTALLED
readonly UNINSTALL_KEY='Software\Microsoft\Windows\CurrentVersion\Uninstall\Copperkin'
readonly RUN_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
# A path on drive C: as Linux sees it.
unix_path() {
    local path="${1//\\//}"
    echo "$WINEPREFIX/drive_c${path#C:}"
}

install_silently() { "$E2E_WINE" "$E2E_INSTALLER" /S "$@"; }
run_value() { e2e_wine_reg query "$RUN_KEY" /v CopperkinWidget | sed -n 's/.*REG_SZ *//p'; }
no_run_value() { [[ -z "$(run_value)" ]]; }
# A value of the list entry under a root key (HKCU, HKLM).
entry_value() { e2e_wine_reg query "$1\\$UNINSTALL_KEY" /v "$2" | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"; }
no_entry() { ! e2e_wine_reg query "$1\\$UNINSTALL_KEY" >/dev/null; }
# What a folder holds, by content, to tell whether anything in it changed.
folder_digest() { (cd "$1" && find . -type f -exec sha256sum {} + | sort -k2 | sha256sum); }
program_ended() { ! kill -0 "$COIN_PID" 2>/dev/null; }
# Uninstalls silently as Windows' tools do, by the list entry's QuietUninstallString.
uninstall_silently() {
    local quiet program
    quiet="$(entry_value "$1" QuietUninstallString)"
    program="${quiet%\" /S}"
    [[ "$quiet" == "$program\" /S" ]] || e2e_fail "the QuietUninstallString is $quiet"
    "$E2E_WINE" "${program#\"}" /S
}

start_installed_program() {
    E2E_COMMAND=("$E2E_WINE" "$INSTALLED\\Copperkin.exe")
    e2e_start_program
}

test_installer_installs_for_the_user_keeps_start_at_login_and_uninstalls() {
    e2e_wine_own_prefix
    e2e_start_display
    install_silently || e2e_fail "the installer failed"
    local folder menu
    folder="$(unix_path "$INSTALLED")"
    menu="$(unix_path "$USER_FOLDER")/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Copperkin"
    [[ -f "$folder/Copperkin.exe" ]] || e2e_fail "no Copperkin.exe in $INSTALLED: $(find "$WINEPREFIX/drive_c" -name Copperkin.exe)"
    [[ -f "$menu/Copperkin.lnk" ]] || e2e_fail "no Start-menu entry for the user"
    # The preferences' entry starts the program with the argument that asks for them.
    [[ -f "$menu/Copperkin Preferences.lnk" ]] && strings -el "$menu/Copperkin Preferences.lnk" | grep -qw preferences \
        || e2e_fail "no Start-menu entry for the preferences: $(ls "$menu")"
    [[ -f "$folder/LICENSE" && -f "$folder/THIRD-PARTY-NOTICES.txt" ]] || e2e_fail "no licence or notices installed"

    echo "--- the list entry" >&2
    e2e_wine_reg query "HKCU\\$UNINSTALL_KEY" >&2
    no_entry HKLM || e2e_fail "a per-user installation wrote a list entry for every user"
    local name expected size measured
    while IFS='|' read -r name expected; do
        e2e_expect_eq "$(entry_value HKCU "$name")" "$expected" "the list entry's $name"
    done <<EOF
DisplayName|Copperkin
DisplayVersion|$E2E_VERSION
Publisher|Copperkin
DisplayIcon|$INSTALLED\\Copperkin.exe
InstallLocation|$INSTALLED
UninstallString|"$INSTALLED\\Uninstall.exe"
QuietUninstallString|"$INSTALLED\\Uninstall.exe" /S
EOF
    size=$(($(entry_value HKCU EstimatedSize)))
    measured="$(du -sk "$folder" | cut -f1)"
    ((size > measured * 9 / 10 && size < measured * 11 / 10)) || e2e_fail "EstimatedSize $size KB for a folder of $measured KB"

    echo "--- start at login, kept by an upgrade" >&2
    e2e_settings gaugeSize=50 "maximiseFormX= 100" "maximiseFormY= 100" enableSounds=0 startup=0 lastSelectedTab=general
    start_installed_program
    open_prefs_from_the_menu
    tick_start_at_login_and_save
    e2e_wait_until start_at_login_command_is "\"$INSTALLED\\Copperkin.exe\"" \
        || e2e_fail "the start-at-login value is '$(run_value)'"
    choose_from_bottom 1 # Close Widget
    e2e_wait_until program_ended || e2e_fail "the program did not close"
    install_silently || e2e_fail "the installer failed over an installation"
    e2e_expect_eq "$(run_value)" "\"$INSTALLED\\Copperkin.exe\"" "the start-at-login value after the upgrade"
    [[ -f "$folder/Copperkin.exe" ]] || e2e_fail "the upgrade left no program"

    echo "--- uninstall" >&2
    uninstall_silently HKCU || e2e_fail "the uninstaller failed"
    # It runs on from a copy of itself once the first one has returned.
    e2e_wait_until bash -c "[[ ! -d '$folder' ]]" || e2e_fail "the uninstaller left $(find "$folder")"
    e2e_wait_until no_run_value || e2e_fail "the start-at-login value stayed: $(run_value)"
    e2e_wait_until no_entry HKCU || e2e_fail "the list entry stayed"
    [[ ! -e "$menu" ]] || e2e_fail "the Start-menu entries stayed: $(ls "$menu")"
    [[ -f "$SETTINGS_FILE" ]] || e2e_fail "the user's settings went with the program"
}

test_installer_closes_a_running_copy_or_changes_nothing() {
    e2e_wine_own_prefix
    e2e_start_display
    install_silently || e2e_fail "the installer failed"
    local folder before status
    folder="$(unix_path "$INSTALLED")"
    e2e_settings gaugeSize=50 "maximiseFormX= 100" "maximiseFormY= 100" enableSounds=0
    start_installed_program
    before="$(folder_digest "$folder")"

    echo "--- a copy that does not answer: the silent upgrade fails and changes nothing" >&2
    kill -STOP "$COIN_PID"
    status=0
    install_silently || status=$?
    kill -CONT "$COIN_PID"
    ((status != 0)) || e2e_fail "the silent upgrade passed over a program that did not close"
    e2e_expect_eq "$(folder_digest "$folder")" "$before" "the installed files after the failed upgrade"
    kill -0 "$COIN_PID" || e2e_fail "the program ended"

    echo "--- a copy that answers: it ends as its Close ends it, and the files are replaced" >&2
    install_silently || e2e_fail "the silent upgrade failed with the program running"
    program_ended || e2e_fail "the program still runs after the upgrade"
    status=0
    wait "$COIN_PID" || status=$?
    e2e_expect_eq "$status" 0 "the program's exit status"
    [[ -f "$folder/Copperkin.exe" ]] || e2e_fail "the upgrade left no program"

    echo "--- a newer version installed: a silent older installer changes nothing" >&2
    e2e_wine_reg add "HKCU\\$UNINSTALL_KEY" /v DisplayVersion /d 99.0 /f >/dev/null
    before="$(folder_digest "$folder")"
    status=0
    install_silently || status=$?
    ((status != 0)) || e2e_fail "a silent downgrade passed"
    e2e_expect_eq "$(folder_digest "$folder")" "$before" "the installed files after the refused downgrade"
}

test_installer_installs_for_everyone_with_all_users() {
    e2e_wine_own_prefix
    install_silently /AllUsers || e2e_fail "the installer failed"
    local folder='C:\Program Files\Copperkin'
    [[ -f "$(unix_path "$folder")/Copperkin.exe" ]] || e2e_fail "no Copperkin.exe in $folder"
    e2e_expect_eq "$(entry_value HKLM InstallLocation)" "$folder" "the list entry for every user"
    no_entry HKCU || e2e_fail "a per-machine installation wrote a list entry for the user"
    uninstall_silently HKLM || e2e_fail "the uninstaller failed"
    e2e_wait_until no_entry HKLM || e2e_fail "the list entry stayed"
    e2e_wait_until bash -c "[[ ! -d '$(unix_path "$folder")' ]]" || e2e_fail "the uninstaller left files"
}

e2e_main "$@"
