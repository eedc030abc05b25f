# A clean, minimal Debian to install the packages into or to build in (sourced; as root):
# Debian's essential packages and apt, made by mmdebstrap once from this machine's own apt
# sources and kept as a tarball in the cache folder. MINIMAL_DEBIAN_SUITE chooses the
# release (bookworm, trixie, ...); by default it is this machine's own. The tarball's name
# carries a digest of what goes into it (the sources and the options), so a change to
# either makes a new one.
#
#   minimal_debian_unpack FOLDER   unpacks the system into FOLDER (made empty)
#   minimal_debian_run FOLDER command...   runs a command inside it (chroot)
#   minimal_debian_mount FOLDER PATH...    shows these host folders at the same paths inside
#   minimal_debian_unmount FOLDER  undoes the mounts, before FOLDER is removed
#   minimal_debian_release         the release's number, as its package names say it (12, 13)

MINIMAL_DEBIAN_HOST_SUITE="$(. /etc/os-release && echo "$VERSION_CODENAME")"
readonly MINIMAL_DEBIAN_HOST_SUITE
MINIMAL_DEBIAN_SUITE="${MINIMAL_DEBIAN_SUITE:-$MINIMAL_DEBIAN_HOST_SUITE}"
# The package lists stay in it: the test's apt-get update then fetches only what changed.
readonly MINIMAL_DEBIAN_OPTIONS=(--variant=apt --mode=root --format=tar --skip=cleanup/apt/lists "$MINIMAL_DEBIAN_SUITE")
MINIMAL_DEBIAN_CACHE="${COPPERKIN_DEBIAN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/copperkin}"

minimal_debian_release() {
    case "$MINIMAL_DEBIAN_SUITE" in
        bookworm) echo 12 ;;
        trixie) echo 13 ;;
        forky) echo 14 ;;
        *) echo "$MINIMAL_DEBIAN_SUITE" ;;
    esac
}

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/debian-sources.sh"

# The deb822 files if there are any, else sources.list: mmdebstrap reads one format.
minimal_debian_host_sources() {
    local files file separator=""
    mapfile -t files < <(debian_deb822_sources)
    if ((${#files[@]})); then
        for file in "${files[@]}"; do
            printf '%s' "$separator"
            cat "$file"
            separator=$'\n'
        done
    else
        debian_one_line_sources
    fi
}

# How mmdebstrap is to read them: a file's suffix tells it the format.
minimal_debian_sources_suffix() {
    [[ -n "$(debian_deb822_sources)" ]] && echo .sources || echo .list
}

# The host's sources with its release's suites (trixie, trixie-updates, trixie-security)
# turned into the chosen one's. One suite at a time, again until none is left: neighbours
# on a line ("Suites: bookworm bookworm-updates") share the blank between them, which one
# pass would take for the first alone.
minimal_debian_sources() {
    if [[ "$MINIMAL_DEBIAN_SUITE" == "$MINIMAL_DEBIAN_HOST_SUITE" ]]; then
        minimal_debian_host_sources
        return
    fi
    minimal_debian_host_sources |
        sed -E ":again; s/(^|[[:space:]])$MINIMAL_DEBIAN_HOST_SUITE(-|[[:space:]]|\$)/\1$MINIMAL_DEBIAN_SUITE\2/; t again"
}

minimal_debian_tarball() {
    local key tarball sources
    key="$( (printf '%s\n' "${MINIMAL_DEBIAN_OPTIONS[@]}"; minimal_debian_sources) | sha256sum | cut -c1-16)"
    tarball="$MINIMAL_DEBIAN_CACHE/debian$(minimal_debian_release)-minimal-$key.tar"
    if [[ ! -f "$tarball" ]]; then
        mkdir -p "$MINIMAL_DEBIAN_CACHE"
        echo "making a minimal Debian $(minimal_debian_release) with mmdebstrap into $tarball" >&2
        sources="$(mktemp --suffix="$(minimal_debian_sources_suffix)")"
        minimal_debian_sources >"$sources"
        [[ -s "$sources" ]] || {
            echo "no Debian sources found in /etc/apt (sources.list.d/*.sources or sources.list)" >&2
            rm -f "$sources"
            return 1
        }
        mmdebstrap --quiet "${MINIMAL_DEBIAN_OPTIONS[@]}" "$tarball.part" "$sources" >&2 \
            && mv "$tarball.part" "$tarball" || { rm -f "$sources"; return 1; }
        rm -f "$sources"
    fi
    echo "$tarball"
}

# Unpacks a tarball of a system (the minimal one by default) into FOLDER and mounts what
# apt needs there.
minimal_debian_unpack() {
    local root="$1" tarball="${2:-}" archives
    [[ -n "$tarball" ]] || tarball="$(minimal_debian_tarball)"
    rm -rf --one-file-system "$root"
    mkdir -p "$root"
    tar -xf "$tarball" -C "$root"
    # Name lookups for apt, as on this machine.
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    mount -t proc proc "$root/proc"
    # The packages' downloads are kept for the next run.
    archives="$MINIMAL_DEBIAN_CACHE/debian$(minimal_debian_release)-archives"
    mkdir -p "$archives/partial"
    mount --bind "$archives" "$root/var/cache/apt/archives"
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
