#!/usr/bin/env bash
# Makes what a Windows user downloads (cpack: the zip and the installer) and unpacks the
# zip as the user would, for the end-to-end tests to start the program from there.
# Usage: wine_package.sh BUILD-FOLDER UNPACK-FOLDER
set -euo pipefail
build="$1" unpacked="$2"
cd "$build"
cpack -G "ZIP;NSIS"
rm -rf "$unpacked"
mkdir -p "$unpacked"
unzip -q "$build/Copperkin-"*"-win64.zip" -d "$unpacked"
ls "$unpacked"/*/Copperkin.exe
