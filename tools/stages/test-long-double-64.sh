#!/usr/bin/env bash
# The model's suite where long double is a plain 64-bit double, as on ARM64 macOS, MSVC and
# WebAssembly: GCC's -mlong-double-64 on x86-64, with the default integer back-end carrying the
# extended values. Every expected value is written as bits, so the suite means the same here;
# the tests whose reference needs the x87 long double say that they are skipped.
#   tools/stages/test-long-double-64.sh   (builds in $KORVANE_BUILD_DIR-ld64, default build-ld64/)
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-deps.sh tests
dir="${KORVANE_BUILD_DIR:-build}-ld64"
start=$SECONDS
# Only the model and its suite: the C and C++ libraries' own long double functions keep the
# 80-bit layout, so nothing that calls them with a long double is built here.
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_REQUIRE_DEV_TOOLS=ON \
  -DKORVANE_WARNINGS_AS_ERRORS=ON -DKORVANE_BUILD_GUI=OFF -DKORVANE_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS=-mlong-double-64 >/dev/null
cmake --build "$dir" -j "$(nproc)" --target korvane_label_model korvane_label_integer
echo "== 64-bit long double: built in $((SECONDS - start)) s; the model's tests:"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" -L '^(model|integer)$'
