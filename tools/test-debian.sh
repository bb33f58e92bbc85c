#!/usr/bin/env bash
# Builds the Debian source package and, once, the binary packages from debian/, in a copy of
# the tree inside a temporary folder (dpkg-buildpackage writes its results next to the source
# folder), with the tests run headless; checks all of it with lintian --pedantic (any error or
# warning fails) and reads the package back. Writes nothing outside that temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh debian
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
start=$SECONDS

# The files of the tree as git sees them, committed or not; no build folders.
mkdir "$tmp/korvane"
git ls-files -z --cached --others --exclude-standard |
  xargs -0 cp --parents --no-dereference -t "$tmp/korvane"
version="$(dpkg-parsechangelog -l debian/changelog -S Version)"

# The source package first, while the copy holds nothing but the tree.
(cd "$tmp" && dpkg-source --build korvane >/dev/null)
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}"
if ! (cd "$tmp/korvane" && dpkg-buildpackage -us -uc -b) >"$tmp/build.log" 2>&1; then
  tail -n 100 "$tmp/build.log"
  echo "dpkg-buildpackage failed" >&2
  exit 1
fi
echo "== Debian package: built and tested in $((SECONDS - start)) s"

changes="$(echo "$tmp"/korvane_"${version}"_*.changes)"
lintian --pedantic --display-info --display-experimental --color never \
  "$tmp/korvane_${version}.dsc" "$changes" | tee "$tmp/lintian.log"
if grep -E '^[EW]: ' "$tmp/lintian.log" >/dev/null; then
  echo "lintian reports errors or warnings" >&2
  exit 1
fi
mkdir "$tmp/check"
cmake -DDEB="$(echo "$tmp"/korvane_"${version}"_*.deb)" \
  -DDBGSYM="$(echo "$tmp"/korvane-dbgsym_"${version}"_*.deb)" -DBUILD_LOG="$tmp/build.log" \
  -DVERSION="$version" \
  -DEXPECTED=packaging/checks/expected_files.txt -DWORK="$tmp/check" \
  -P packaging/checks/check_deb.cmake
echo "== Debian package: built, tested and checked in $((SECONDS - start)) s"
