#!/usr/bin/env bash
# Runs a command in a clean Debian of a release of its own, made for building and testing
# Copperkin: the minimal system of tests/package/minimal_debian.sh with what
# `install-deps.sh --test-linux` installs there. That system is kept as a tarball in the
# same cache folder (its name carries a digest of the minimal system's and of
# install-deps.sh), unpacked afresh for each command into a folder of its own and removed
# after it. The project's folder is seen at the same path inside, and the command starts
# in the same folder, so what it builds lands here as on this machine.
#
# in-debian.sh SUITE COMMAND... (as root), e.g. in-debian.sh trixie bash scripts/build.sh
set -euo pipefail
if [[ -z "${COPPERKIN_OWN_MOUNTS:-}" ]]; then
    # Whatever this mounts goes with its namespace, also if it is killed.
    exec unshare --mount --propagation private env COPPERKIN_OWN_MOUNTS=1 bash "$0" "$@"
fi
unset COPPERKIN_OWN_MOUNTS
root="$(cd "$(dirname "$0")/.." && pwd)"
export MINIMAL_DEBIAN_SUITE="${1:?which Debian release (bookworm, trixie, ...)}"
shift
source "$root/tests/package/minimal_debian.sh"

build_system_tarball() {
    local minimal key tarball work
    minimal="$(minimal_debian_tarball)"
    key="$( (basename "$minimal"; cat "$root/scripts/install-deps.sh") | sha256sum | cut -c1-16)"
    tarball="$MINIMAL_DEBIAN_CACHE/debian$(minimal_debian_release)-build-$key.tar"
    if [[ ! -f "$tarball" ]]; then
        echo "making a Debian $(minimal_debian_release) to build in, into $tarball" >&2
        work="$(mktemp -d /var/tmp/copperkin-debian-build.XXXXXX)"
        minimal_debian_unpack "$work" "$minimal"
        cp "$root/scripts/install-deps.sh" "$work/tmp/"
        minimal_debian_run "$work" bash /tmp/install-deps.sh --test-linux >&2
        rm "$work/tmp/install-deps.sh"
        minimal_debian_unmount "$work"
        tar -C "$work" -cf "$tarball.part" . && mv "$tarball.part" "$tarball"
        rm -rf --one-file-system "$work"
    fi
    echo "$tarball"
}

system="$(mktemp -d "/var/tmp/copperkin-debian$(minimal_debian_release).XXXXXX")"
trap 'umount --recursive --lazy "$system" 2>/dev/null || true; minimal_debian_unmount "$system"; rm -rf --one-file-system "$system"' EXIT
minimal_debian_unpack "$system" "$(build_system_tarball)"
# Its root is a mount of its own, as a machine's is: what runs inside can then make mount
# namespaces of its own (the package test's clean Debian, the unit test that fills a disk).
mount --rbind "$system" "$system"
# Devices (shared memory among them) and the kernel's view of the machine, for the
# display server and the tests; the project where it is here.
mount --rbind /dev "$system/dev"
mount --rbind /sys "$system/sys"
minimal_debian_mount "$system" "$root"
minimal_debian_run "$system" env HOME=/root bash -c 'cd "$1" && shift && exec "$@"' in-debian "$PWD" "$@"
