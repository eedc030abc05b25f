#!/usr/bin/env bash
# Makes a release of the checked-out commit into dist/: the Debian packages for Debian 12
# and for Debian 13 (one built on this machine, the other in a clean Debian of that
# release, scripts/in-debian.sh), the Windows zip and installer, the source archive (git
# archive) and SHA256SUMS. Each build starts from empty folders (build-release/,
# build-release-debian<N>/, build-release-win/), and every file carries the date of the
# changelog's newest entry (SOURCE_DATE_EPOCH), so two runs on one commit, in any folder
# and at any time, give the same bytes. Run as root on Debian 12 or 13, in a clone
# without uncommitted changes (the source archive is the commit itself).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
if [[ -n "$(git status --porcelain --untracked-files=no)" ]]; then
    echo "release.sh: the tree has uncommitted changes; a release is made from a commit." >&2
    exit 1
fi
bash scripts/install-deps.sh --windows

version="$(sed -n 's/^project(Copperkin VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
SOURCE_DATE_EPOCH="$(date -u -d "$(dpkg-parsechangelog -l linux/changelog -S Date)" +%s)"
export SOURCE_DATE_EPOCH

# The other release's packages, from a clean system of that release.
case "$(. /etc/os-release && echo "$VERSION_CODENAME")" in
    bookworm) other_release=13 other_suite=trixie ;;
    trixie) other_release=12 other_suite=bookworm ;;
    *) echo "release.sh: run on Debian 12 or 13" >&2; exit 1 ;;
esac

base="$root/build-release"
rm -rf "$base" "$base-debian$other_release" "$base-win" "$base-win-host" dist
export COPPERKIN_BUILD_DIR="$base"
bash scripts/build-deb.sh -DCOPPERKIN_BUILD_TESTS=OFF >/dev/null
bash scripts/in-debian.sh "$other_suite" env COPPERKIN_BUILD_DIR="$base-debian$other_release" \
    bash scripts/build-deb.sh -DCOPPERKIN_BUILD_TESTS=OFF >/dev/null
bash scripts/build-windows.sh --package -DCOPPERKIN_BUILD_TESTS=OFF

mkdir dist
cp "$base"/*.deb "$base-debian$other_release"/*.deb "$base-win/Copperkin-$version-win64.zip" "$base-win/Copperkin-$version-win64-setup.exe" dist/
git archive --format=tar.gz --prefix="copperkin-$version/" -o "dist/copperkin-$version.tar.gz" HEAD
(cd dist && sha256sum -- * > SHA256SUMS)
ls -l dist
