#!/usr/bin/env bash
# Builds the program and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
build="${KORVANE_BUILD_DIR:-build}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target korvane
# The window's texts are written with a decimal comma ("0,1", "-0,03"), so open it in a
# French locale unless the user chose a locale of their own for numbers. The program takes the
# comma from Qt's data where the system lacks that locale; the setting goes through env, since a
# shell that is handed a locale it lacks says it cannot change to it, which would mislead.
if [ -z "${LC_ALL:-}" ] && [ -z "${LC_NUMERIC:-}" ]; then
  exec env LC_NUMERIC=fr_FR.UTF-8 "$build/app/korvane"
fi
exec "$build/app/korvane"
