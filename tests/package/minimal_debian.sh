# A clean, minimal Debian 12 to install the packages into, for debian_package_test.sh
# (sourced; as root): Debian's essential packages and apt, from this machine's own apt
# sources, made by mmdebstrap once and kept as a tarball in the cache folder. The
# tarball's name carries a digest of what goes into it (the sources and the options),
# so a change to either makes a new one.
#
#   minimal_debian_unpack FOLDER   unpacks the system into FOLDER (made empty)
#   minimal_debian_run FOLDER command...   runs a command inside it (chroot)
#   minimal_debian_mount FOLDER PATH...    shows these host folders at the same paths inside
#   minimal_debian_unmount FOLDER  undoes the mounts, before FOLDER is removed

readonly MINIMAL_DEBIAN_SOURCES=/etc/apt/sources.list.d/debian.sources
# The package lists stay in it: the test's apt-get update then fetches only what changed.
readonly MINIMAL_DEBIAN_OPTIONS=(--variant=apt --mode=root --format=tar --skip=cleanup/apt/lists bookworm)
MINIMAL_DEBIAN_CACHE="${COPPERKIN_DEBIAN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/copperkin}"

minimal_debian_tarball() {
    local key tarball
    key="$( (printf '%s\n' "${MINIMAL_DEBIAN_OPTIONS[@]}"; cat "$MINIMAL_DEBIAN_SOURCES") | sha256sum | cut -c1-16)"
    tarball="$MINIMAL_DEBIAN_CACHE/debian12-minimal-$key.tar"
    if [[ ! -f "$tarball" ]]; then
        mkdir -p "$MINIMAL_DEBIAN_CACHE"
        echo "making a minimal Debian 12 with mmdebstrap into $tarball" >&2
        mmdebstrap --quiet "${MINIMAL_DEBIAN_OPTIONS[@]}" "$tarball.part" "$MINIMAL_DEBIAN_SOURCES" >&2 \
            && mv "$tarball.part" "$tarball" || return 1
    fi
    echo "$tarball"
}

minimal_debian_unpack() {
    local root="$1" tarball
    tarball="$(minimal_debian_tarball)"
    rm -rf --one-file-system "$root"
    mkdir -p "$root"
    tar -xf "$tarball" -C "$root"
    # Name lookups for apt, as on this machine.
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    mount -t proc proc "$root/proc"
    # The packages' downloads are kept for the next run.
    mkdir -p "$MINIMAL_DEBIAN_CACHE/debian12-archives/partial"
    mount --bind "$MINIMAL_DEBIAN_CACHE/debian12-archives" "$root/var/cache/apt/archives"
}

minimal_debian_mount() {
    local root="$1" path
    shift
    for path in "$@"; do
        mkdir -p "$root$path"
        mount --bind "$path" "$root$path"
    done
}

minimal_debian_run() {
    local root="$1"
    shift
    chroot "$root" "$@"
}

minimal_debian_unmount() {
    local root="$1" mounts
    [[ -d "$root" ]] || return 0
    mounts="$(findmnt -rn -o TARGET | grep "^$root/" | sort -r || true)"
    [[ -z "$mounts" ]] || umount --lazy $mounts
}
