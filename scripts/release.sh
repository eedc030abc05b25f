#!/usr/bin/env bash
# Makes a release of the checked-out commit into dist/: the Debian package(s), the Windows
# zip and installer, the source archive (git archive) and SHA256SUMS. Each build starts
# from empty folders (build-release/, build-release-win/), and every file carries the
# date of the changelog's newest entry (SOURCE_DATE_EPOCH), so two runs on one commit, in
# any folder and at any time, give the same bytes. Run as root on Debian 12, in a clone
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

base="$root/build-release"
rm -rf "$base" "$base-win" "$base-win-host" dist
export COPPERKIN_BUILD_DIR="$base"
bash scripts/build-deb.sh -DCOPPERKIN_BUILD_TESTS=OFF >/dev/null
bash scripts/build-windows.sh --package -DCOPPERKIN_BUILD_TESTS=OFF

mkdir dist
cp "$base"/*.deb "$base-win/Copperkin-$version-win64.zip" "$base-win/Copperkin-$version-win64-setup.exe" dist/
git archive --format=tar.gz --prefix="copperkin-$version/" -o "dist/copperkin-$version.tar.gz" HEAD
(cd dist && sha256sum -- * > SHA256SUMS)
ls -l dist
