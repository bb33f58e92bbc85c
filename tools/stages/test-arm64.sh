#!/usr/bin/env bash
# The model and its suite cross-built for arm64, where long double is a 128-bit quad and not the
# x87 format, and run under qemu-aarch64: the integer back-end, with its portable division, must
# give the same bits there. Only what depends on the arithmetic runs (CTest labels: the model,
# the integer back-end's own parts, the fuzz corpora); the rest means the same on any host. GoogleTest is built from Debian's sources with the same toolchain.
# Build trees in build-arm64/ (or $KORVANE_ARM64_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-deps.sh arm64
build="${KORVANE_ARM64_BUILD_DIR:-build-arm64}"
sysroot=/usr/aarch64-linux-gnu
jobs="${KORVANE_JOBS:-$(nproc)}"
cross=(
  -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=aarch64
  -DCMAKE_CXX_COMPILER=aarch64-linux-gnu-g++
  -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY
  -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
)
# The host's pkg-config files describe x86-64 libraries: none of them may be found.
export PKG_CONFIG_LIBDIR="$sysroot/lib/pkgconfig"

gtest="$PWD/$build/googletest"
cmake -S /usr/src/googletest -B "$build/googletest-build" "${cross[@]}" \
  -DCMAKE_C_COMPILER=aarch64-linux-gnu-gcc \
  -DCMAKE_FIND_ROOT_PATH="$sysroot" -DCMAKE_INSTALL_PREFIX="$gtest" >/dev/null
cmake --build "$build/googletest-build" -j "$jobs" --target install >/dev/null

cmake -S . -B "$build/korvane" "${cross[@]}" -DCMAKE_FIND_ROOT_PATH="$sysroot;$gtest" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="qemu-aarch64;-L;$sysroot" \
  -DKORVANE_BUILD_GUI=OFF -DKORVANE_BUILD_BENCHMARKS=OFF -DKORVANE_REQUIRE_DEV_TOOLS=ON \
  -DKORVANE_WARNINGS_AS_ERRORS=ON
cmake --build "$build/korvane" -j "$jobs" \
  --target korvane_label_model korvane_label_integer korvane_label_fuzz
echo "== arm64 under qemu-aarch64: the model's tests"
ctest --test-dir "$build/korvane" --output-on-failure -j "$jobs" -L '^(model|integer|fuzz)$'
