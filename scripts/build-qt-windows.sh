#!/usr/bin/env bash
# Builds the Qt for Windows that Copperkin.exe is cross-built against: qtbase (Core, Gui,
# Widgets, the windows platform plugin, the Windows styles and the JPEG reader) from Debian's
# own source package of the Qt the Linux build uses, compiled with mingw-w64.
#
# The result goes into a cache outside the checkout, keyed by the Qt version, this script,
# the recipe (cmake/qt-windows.cmake), the toolchain file and the versions of the mingw-w64
# compiler and runtime packages, so that only the first run builds: later runs print the
# folder and return. A build is made in a work folder and moved into place only when
# complete, so a failed or interrupted run never leaves a cache that looks finished; two
# runs at once take turns on a lock, and the second finds the first one's result.
#
# Beside the libraries the cache keeps what their notices are made from (share/qt-source/):
# the source package's .dsc, Debian's copyright file, Qt's LICENSES and every
# qt_attribution.json with the licence files it names.
#
# Prints the Qt folder (the CMAKE_PREFIX_PATH for the Windows build) as its last line.
# COPPERKIN_QT_WIN_CACHE sets the cache folder (default ~/.cache/copperkin).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
options="$root/cmake/qt-windows.cmake"
cache="${COPPERKIN_QT_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/copperkin}"

log() { echo "[qt-windows] $*" >&2; }

bash "$root/scripts/install-deps.sh" --windows

# The source of exactly the Qt whose host tools (moc, rcc, uic) the cross-build borrows.
version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"
compiler_packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix-runtime
                   mingw-w64-x86-64-dev binutils-mingw-w64-x86-64)
recipe_hash="$({ cat "$0" "$options" "$toolchain"
                 dpkg-query -W -f='${Package} ${Version}\n' "${compiler_packages[@]}"; } |
               sha256sum | cut -c1-12)"
prefix="$cache/qt-${version//[^A-Za-z0-9.+-]/_}-win64-$recipe_hash"
mkdir -p "$cache"
exec 9>"$cache/qt-build.lock"
if ! flock -n 9; then
    log "Another build of Qt for Windows is running; waiting for it."
    flock 9
fi
if [[ -f "$prefix/.complete" ]]; then
    log "Qt for Windows from the cache: $prefix"
    echo "$prefix"
    exit 0
fi

log "No Qt for Windows in the cache: building qtbase $version with mingw-w64."
log "This takes some 67 minutes of CPU time (about 35 on an idle 2-core machine); later runs reuse $prefix."
started=$SECONDS
# One work folder at a fixed place (the lock keeps it ours), so no random path reaches the
# libraries; the source path is mapped to a fixed name in whatever the compiler records.
work="$cache/work"
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

# apt fetches the source with a list of its own, made from this machine's own Debian
# sources (as deb-src), checked against the same signed Release files as its packages, and
# leaves the machine's sources alone.
apt_dir="$work/apt"
mkdir -p "$apt_dir/lists/partial"
source "$root/scripts/debian-sources.sh"
for file in $(debian_deb822_sources); do
    sed -n 's/^Types: deb$/Types: deb-src/; /^\(Types\|URIs\|Suites\|Components\|Signed-By\):/p; /^$/p' "$file"
    echo
done >"$apt_dir/debian-src.sources"
debian_one_line_sources | sed 's/^[[:space:]]*deb[[:space:]]/deb-src /' >"$apt_dir/debian-src.list"
if ! grep -qs '^\(Types: \)\?deb-src' "$apt_dir/debian-src.sources" "$apt_dir/debian-src.list"; then
    log "This machine's apt sources (/etc/apt/sources.list.d/*.sources, /etc/apt/sources.list)"
    log "name no Debian archive to fetch the source of qt6-base $version from."
    log "Add the Debian archive to them (a 'deb' entry is enough) and run this again."
    exit 1
fi
apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
             -o "APT::Sandbox::User=root")
log "Fetching the source of qt6-base $version"
apt-get -q "${apt_options[@]}" update >&2
(cd "$work" && apt-get -q "${apt_options[@]}" source --download-only "qt6-base=$version" >&2)
# dpkg-source checks the files against the .dsc that apt checked against the signed index,
# and applies Debian's patches (the security fixes among them).
(cd "$work" && dpkg-source -x --require-strong-checksums ./*.dsc source >&2)
# What the notices of the shipped libraries are made from, with the source tree's paths.
notices="$work/qt-source"
mkdir -p "$notices"
cp "$work"/*.dsc "$notices/"
cp "$work/source/debian/copyright" "$notices/debian-copyright"
cp -r "$work/source/LICENSES" "$notices/LICENSES"
(cd "$work/source" && find . -name qt_attribution.json -not -path './tests/*' -print0) |
    while IFS= read -r -d '' attribution; do
        folder="$(dirname "$attribution")"
        mkdir -p "$notices/attributions/$folder"
        cp "$work/source/$attribution" "$notices/attributions/$folder/"
        # The files an entry names: "LicenseFile", "CopyrightFile" and each of "LicenseFiles".
        { sed -n 's/.*"\(LicenseFile\|CopyrightFile\)": *"\([^"]*\)".*/\2/p' "$work/source/$attribution"
          sed -n 's/.*"LicenseFiles": *\[\(.*\)\].*/\1/p' "$work/source/$attribution" | tr -d '" ' | tr ',' '\n'; } |
            while IFS= read -r licence; do
                if [[ ! -f "$work/source/$folder/$licence" ]]; then
                    log "$attribution names $licence, which the source lacks"
                    continue
                fi
                mkdir -p "$(dirname "$notices/attributions/$folder/$licence")"
                cp "$work/source/$folder/$licence" "$notices/attributions/$folder/$licence"
            done
    done

# Qt has no switch for the minimal platform plugin, which nothing here loads.
sed -i '/add_subdirectory(minimal)/d' "$work/source/src/plugins/platforms/CMakeLists.txt"

log "Configuring"
source_map="-ffile-prefix-map=$work=/usr/src/qt6-base"
cmake -S "$work/source" -B "$work/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -C "$options" \
    -DCMAKE_C_FLAGS="$source_map" -DCMAKE_CXX_FLAGS="$source_map" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    >&2

log "Building (progress: [done/total] steps)"
cmake --build "$work/build" --parallel "$(nproc)" >&2
staged="$work/staged$prefix"
DESTDIR="$work/staged" cmake --install "$work/build" >&2
mkdir -p "$staged/share"
mv "$work/qt-source" "$staged/share/qt-source"

# Into place in one step; the marker says the folder is whole.
rm -rf "$prefix"
mv "$staged" "$prefix"
touch "$prefix/.complete"
log "Qt for Windows built in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s: $prefix"
echo "$prefix"
