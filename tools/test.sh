#!/usr/bin/env bash
# Builds everything and runs every test headless: on the default extended back-end (integer
# code), with the tests that compare it with the x87 unit and MPFR; on the MPFR reference, built
# with AddressSanitizer and UndefinedBehaviorSanitizer (the fuzz harnesses run the integer
# arithmetic under both sanitizers); and the model's suite on the x87 reference and by Clang.
# Exits non-zero on any failure. Arguments go to both configure steps.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh tests window_frame installed debian arm64 web_tests
build="${KORVANE_BUILD_DIR:-build}"
jobs="$(nproc)"

# The window tests need no display: Qt's offscreen platform draws into memory.
export QT_QPA_PLATFORM=offscreen
# A sanitizer report fails its test (leaks included: Qt's offscreen platform reports none);
# undefined behaviour shows the calls that led to it.
export UBSAN_OPTIONS="print_stacktrace=1"

# ctest prints each suite's time; the build's comes first, so ctest's summary stays the last line.
suite() {
  local name="$1" dir="$2"
  shift 2
  local start=$SECONDS
  # Here a missing test tool is an error, never a suite left out.
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_REQUIRE_DEV_TOOLS=ON \
    -DKORVANE_WARNINGS_AS_ERRORS=ON "$@"
  cmake --build "$dir" -j "$jobs"
  echo "== $name: configured and built in $((SECONDS - start)) s; its tests:"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

suite integer "$build" -DKORVANE_BUILD_BENCHMARKS=ON "$@"
# Benchmarks mean nothing under the sanitizers: not built there.
suite "MPFR + sanitizers" "$build-mpfr" -DKORVANE_EXTENDED_BACKEND=mpfr -DKORVANE_SANITIZE=ON \
  -DKORVANE_BUILD_BENCHMARKS=OFF "$@"
# The model's suite on the x87 unit too, so every back-end passes the same expected bits.
suite "x87 model" "$build-x87" -DKORVANE_EXTENDED_BACKEND=x87 -DKORVANE_BUILD_GUI=OFF \
  -DKORVANE_BUILD_BENCHMARKS=OFF "$@"
# The model's suite built by Clang, so no compiler's choice of instruction changes a bit or a flag.
suite "Clang model" "$build-clang" -DCMAKE_CXX_COMPILER=clang++ -DKORVANE_BUILD_GUI=OFF \
  -DKORVANE_BUILD_BENCHMARKS=OFF "$@"
tools/test-long-double-64.sh
tools/test-window-frame.sh
# The installed program opened as from the menu, in an English and a C desktop.
tools/test-installed.sh
# The Debian source and binary packages, built once and checked with lintian.
tools/test-debian.sh
# The model and its suite cross-built for arm64 and run under qemu.
tools/test-arm64.sh
# The page: WebAssembly build, its tests under Node.js, and headless Chromium.
tools/test-web.sh
