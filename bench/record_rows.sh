#!/usr/bin/env bash
# The instructions one row of a run's record costs, the tick included: callgrind counts a run of
# 10000 rows and one of 60000, and the difference over 50000 rows leaves out the start-up.
# Repeatable on a shared machine, unlike a time.
#   bench/record_rows.sh [path/to/korvane_record_rows]
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-${KORVANE_BUILD_DIR:-build}/bench/korvane_record_rows}"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
count() {
  valgrind --tool=callgrind --callgrind-out-file="$out/$1.out" "$bin" "$1" >/dev/null 2>"$out/$1.log"
  sed -n 's/.*I *refs: *//p' "$out/$1.log" | tr -d ,
}
small=$(count 10000)
large=$(count 60000)
echo "instructions per row: $(((large - small) / 50000))"
