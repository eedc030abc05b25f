#!/usr/bin/env bash
# Builds the Qt for Windows that Copperkin.exe is cross-built against: qtbase (Core, Gui,
# Widgets, the windows platform plugin, the styles and the image formats) from Debian's own
# source package of the Qt the Linux build uses, compiled with mingw-w64.
#
# The result goes into a cache outside the checkout, keyed by the Qt version and a hash of
# the recipe (cmake/qt-windows.cmake and the toolchain file), so that only the first run builds: later runs print the folder and return.
# A build is made in a work folder and moved into place only when complete, so a failed or
# interrupted run never leaves a cache that looks finished.
#
# Prints the Qt folder (the CMAKE_PREFIX_PATH for the Windows build) as its last line.
# COPPERKIN_QT_WIN_CACHE sets the cache folder (default ~/.cache/copperkin).
# The first build takes about 30 minutes on a 2-core machine (about 1,000 compile steps).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
options="$root/cmake/qt-windows.cmake"
cache="${COPPERKIN_QT_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/copperkin}"

log() { echo "[qt-windows] $*" >&2; }

bash "$root/scripts/install-deps.sh" --windows

# The source of exactly the Qt whose host tools (moc, rcc, uic) the cross-build borrows.
version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"
recipe_hash="$(cat "$options" "$toolchain" | sha256sum | cut -c1-12)"
prefix="$cache/qt-${version//[^A-Za-z0-9.+-]/_}-win64-$recipe_hash"
if [[ -f "$prefix/.complete" ]]; then
    log "Qt for Windows from the cache: $prefix"
    echo "$prefix"
    exit 0
fi

log "No Qt for Windows in the cache: building qtbase $version with mingw-w64."
log "This takes about 30 minutes on a 2-core machine; later runs reuse $prefix."
started=$SECONDS
mkdir -p "$cache"
work="$(mktemp -d "$cache/work.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# apt fetches the source with a list of its own, checked against the same signed
# Release files as the machine's packages, and leaves the machine's sources alone.
apt_dir="$work/apt"
mkdir -p "$apt_dir/lists/partial"
sed -n 's/^Types: deb$/Types: deb-src/; /^\(Types\|URIs\|Suites\|Components\|Signed-By\):/p; /^$/p' \
    /etc/apt/sources.list.d/debian.sources > "$apt_dir/debian-src.sources" 2>/dev/null || true
if ! grep -q '^Types: deb-src' "$apt_dir/debian-src.sources" 2>/dev/null; then
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\n%s\n%s\n\n' \
        'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' > "$apt_dir/debian-src.sources"
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian-security\nSuites: bookworm-security\n%s\n%s\n' \
        'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' >> "$apt_dir/debian-src.sources"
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

log "Configuring"
cmake -S "$work/source" -B "$work/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -C "$options" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    >&2

log "Building (progress: [done/total] steps)"
cmake --build "$work/build" --parallel "$(nproc)" >&2
DESTDIR="$work/staged" cmake --install "$work/build" >&2

# Into place in one step; the marker says the folder is whole.
rm -rf "$prefix"
mv "$work/staged$prefix" "$prefix"
touch "$prefix/.complete"
log "Qt for Windows built in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s: $prefix"
echo "$prefix"
