#!/usr/bin/env bash
# Builds the program and opens its window. Installs only what the program needs to build and
# run (tools/packages.sh, "desktop"); the tests' tools come with tools/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh desktop
build="${KORVANE_BUILD_DIR:-build}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target korvane
exec "$build/app/korvane" "$@"
