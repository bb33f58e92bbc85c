#!/usr/bin/env bash
# Fuzzes one harness with libFuzzer: fuzz/run.sh <harness> <seconds> [libFuzzer flags]
# Harnesses: str_to_float, round_trip, separator_choice, extended_ops, float_to_str (the number
# texts), address_query, shared_run, number_language, utf8_decode (the page's address),
# page_events (the page's C++ entry points) and key_rule. Builds them with Clang, ASan and UBSan
# (the model too) in build-fuzz/ (or $KORVANE_FUZZ_BUILD_DIR), fuzzes a scratch copy of
# fuzz/corpus/<harness>/ and
# prints the executions and any findings; crash inputs are kept in fuzz/artifacts/<harness>/.
# $KORVANE_FUZZ_CMAKE_ARGS adds configure arguments, e.g. to leave out a check whose finding is
# already known: -DCMAKE_CXX_FLAGS=-fno-sanitize-address-use-after-scope (with its own build dir).
set -euo pipefail
cd "$(dirname "$0")/.."
usage="usage: fuzz/run.sh <harness> <seconds> [libFuzzer flags] (harnesses: str_to_float round_trip separator_choice extended_ops float_to_str address_query shared_run number_language utf8_decode page_events key_rule)"
harness="${1:?$usage}"
seconds="${2:?$usage}"
shift 2
case "$harness" in
  str_to_float) options=(-max_len=8192 -dict=fuzz/str_to_float.dict) ;;
  round_trip) options=(-max_len=8) ;;
  separator_choice) options=(-max_len=24) ;;
  extended_ops) options=(-max_len=37) ;;
  float_to_str) options=(-max_len=11) ;;
  address_query | shared_run | number_language) options=(-max_len=1024 -dict=fuzz/address.dict) ;;
  utf8_decode) options=(-max_len=64) ;;
  page_events) options=(-max_len=2048) ;;
  key_rule) options=(-max_len=512) ;;
  *) echo "$usage" >&2; exit 2 ;;
esac

build="${KORVANE_FUZZ_BUILD_DIR:-build-fuzz}"
mkdir -p "$build"
# shellcheck disable=SC2086  # the extra arguments are words on purpose
CC=clang CXX=clang++ cmake -S . -B "$build" -DKORVANE_FUZZ=ON -DKORVANE_BUILD_GUI=OFF \
  -DKORVANE_BUILD_BENCHMARKS=OFF ${KORVANE_FUZZ_CMAKE_ARGS:-} >"$build/configure.log" 2>&1 ||
  { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j "$(nproc)" --target "${harness}_fuzzer" "${harness}_replay"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/korvane-fuzz-$harness.XXXXXX")"
cp -r "fuzz/corpus/$harness" "$scratch/corpus"
artifacts="fuzz/artifacts/$harness"
mkdir -p "$artifacts"
echo "Fuzzing $harness for $seconds s; corpus copy and log in $scratch"
status=0
UBSAN_OPTIONS=print_stacktrace=1 "$build/fuzz/${harness}_fuzzer" "$scratch/corpus" \
  -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts/" \
  "${options[@]}" "$@" >"$scratch/log" 2>&1 || status=$?

echo "--- $harness: exit status $status"
grep -E '^stat::number_of_executed_units|^stat::average_exec_per_sec|^stat::new_units_added' \
  "$scratch/log" || tail -n 5 "$scratch/log"
grep -E -A3 'FUZZ FINDING|ERROR: (AddressSanitizer|libFuzzer)|runtime error' "$scratch/log" || true
echo "corpus now $(find "$scratch/corpus" -type f | wc -l) files; findings kept: $(ls "$artifacts" | wc -l)"
exit "$status"
