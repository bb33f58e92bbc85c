#!/usr/bin/env bash
# Builds the Debian source package and the binary packages from debian/, in a copy of the tree
# inside a temporary folder (dpkg-buildpackage writes its results next to the source folder),
# with the tests run headless; checks all of it with lintian --pedantic (any error or warning
# fails) and reads the package back. Then builds it once more under nocheck, which must build
# no test and give the same binary package. Writes nothing outside that temporary folder.
set -euo pipefail
cd "$(dirname "$0")/../.."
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
# build_binary <log> [dpkg-buildpackage options]: the binary packages, into $tmp.
build_binary() {
  local log="$1"
  shift
  if ! (cd "$tmp/korvane" && dpkg-buildpackage -us -uc -b "$@") >"$log" 2>&1; then
    tail -n 100 "$log"
    echo "dpkg-buildpackage $* failed" >&2
    exit 1
  fi
}
build_binary "$tmp/build.log"
echo "== Debian package: built and tested in $((SECONDS - start)) s"
# The checks that need a tool of Build-Depends ran, rather than being left out on a machine
# that lacks it.
for test in packaging_man_page packaging_metainfo_validate command_line; do
  grep -Eq "Test +#[0-9]+: $test \.+ +Passed" "$tmp/build.log" ||
    { echo "the package's build did not pass $test" >&2; exit 1; }
done

changes="$(echo "$tmp"/korvane_"${version}"_*.changes)"
lintian --pedantic --info --display-experimental --color never \
  "$tmp/korvane_${version}.dsc" "$changes" | tee "$tmp/lintian.log"
if grep -E '^[EW]: ' "$tmp/lintian.log" >/dev/null; then
  echo "lintian reports errors or warnings" >&2
  exit 1
fi
deb="$(echo "$tmp"/korvane_"${version}"_*.deb)"
mkdir "$tmp/check"
cmake -DDEB="$deb" \
  -DDBGSYM="$(echo "$tmp"/korvane-dbgsym_"${version}"_*.deb)" -DBUILD_LOG="$tmp/build.log" \
  -DVERSION="$version" \
  -DEXPECTED=packaging/checks/expected_files.txt -DWORK="$tmp/check" \
  -P packaging/checks/check_deb.cmake
echo "== Debian package: built, tested and checked in $((SECONDS - start)) s"

# nocheck, as the option and as the build profile: no source of the tests or of the fuzz
# harnesses is compiled, and the package is the one above: the same control fields, the same
# files with the same modes, owners and sizes, the same bytes in each.
mkdir "$tmp/full"
mv "$tmp"/*.deb "$tmp/full/"
nocheck_start=$SECONDS
DEB_BUILD_OPTIONS="$DEB_BUILD_OPTIONS nocheck" build_binary "$tmp/nocheck.log" -Pnocheck
compiled() { grep -cE ' -c [^ ]+\.cpp$' "$1" || true; }
echo "== Debian package under nocheck: built in $((SECONDS - nocheck_start)) s," \
  "$(compiled "$tmp/nocheck.log") sources compiled against $(compiled "$tmp/build.log")"
if grep -E ' -c [^ ]*/(tests|fuzz|bench)/[^ ]+\.cpp$' "$tmp/nocheck.log"; then
  echo "the nocheck build compiled the sources above" >&2
  exit 1
fi
grep -Eq ' -c [^ ]*/app/main\.cpp$' "$tmp/nocheck.log" ||
  { echo "the nocheck build compiled no program: see its log" >&2; tail -n 40 "$tmp/nocheck.log"; exit 1; }
full="$tmp/full/$(basename "$deb")"
same() {  # same <what> <command...>: the command's output for both packages must agree
  local what="$1"
  shift
  if ! diff -u <("$@" "$full") <("$@" "$deb") >"$tmp/diff.txt"; then
    cat "$tmp/diff.txt"
    echo "the nocheck package differs from the tested one: $what" >&2
    exit 1
  fi
}
same "control fields" dpkg-deb --field
same "file list" dpkg-deb --contents
mkdir "$tmp/full-root" "$tmp/nocheck-root"
dpkg-deb --extract "$full" "$tmp/full-root"
dpkg-deb --extract "$deb" "$tmp/nocheck-root"
diff -r --no-dereference "$tmp/full-root" "$tmp/nocheck-root" ||
  { echo "the nocheck package's files differ from the tested one's" >&2; exit 1; }
echo "== Debian package: built twice and checked in $((SECONDS - start)) s"
