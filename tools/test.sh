#!/usr/bin/env bash
# Builds everything and runs every test headless, in stages. Every stage runs, whatever became of
# the ones before it, and reports its result and time; a summary table ends the run, and the exit
# status is non-zero when any stage failed. Each stage runs only the suites that its build can
# change (picked by CTest label, see tests/CMakeLists.txt), and its comment says why it exists.
# Arguments go to the configure step of the four builds below.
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

# suite <build folder> <labels> <configure options...>: configures and builds, then runs the
# tests. <labels> is "all"; or "all but L1 L2 ...", which builds everything and runs the rest; or
# "L1 L2 ...", which builds only those labels' programs (korvane_label_<label>,
# cmake/KorvaneLabels.cmake) and runs them.
# shellcheck disable=SC2317  # called through stage
suite() {
  local dir="$1" labels="$2"
  shift 2
  local start=$SECONDS targets=() selection=() excluded
  case "$labels" in
    all) ;;
    "all but "*)
      excluded="${labels#all but }"
      selection=(-LE "^(${excluded// /|})\$")
      ;;
    *)
      selection=(-L "^(${labels// /|})\$")
      targets=(--target)
      for label in $labels; do targets+=("korvane_label_$label"); done
      ;;
  esac
  # Here a missing test tool is an error, never a suite left out.
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_REQUIRE_DEV_TOOLS=ON \
    -DKORVANE_WARNINGS_AS_ERRORS=ON "$@"
  cmake --build "$dir" -j "$jobs" "${targets[@]}"
  echo "== configured and built in $((SECONDS - start)) s; the tests:"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" "${selection[@]}"
}

# stage <name> <command...>: runs the command in a shell of its own that stops at its first
# failure; the stages after it run all the same.
names=()
results=()
times=()
stage() {
  local name="$1" start=$SECONDS
  shift
  echo
  echo "==== $name"
  (
    set -e
    "$@"
  )
  local status=$?
  names+=("$name")
  times+=($((SECONDS - start)))
  if [ "$status" -eq 0 ]; then
    results+=(passed)
  else
    results+=(FAILED)
    echo "==== $name: FAILED (exit status $status)"
  fi
}

set +e
run_start=$SECONDS
# The default back-end (integer code) and everything it carries: every suite, the comparison
# with MPFR and the x87 unit, the fuzz corpora, the packaging checks, and the benchmarks built.
# The only stage that runs the pictures, the run control and the packaging checks: none of them
# depends on the back-end, the compiler or the sanitizers.
stage "integer, every suite" suite "$build" all -DKORVANE_BUILD_BENCHMARKS=ON "$@"
# The MPFR reference carrying the model, built with AddressSanitizer and
# UndefinedBehaviorSanitizer: the model's suite must give the same bits on MPFR, and the model,
# the integer back-end's parts, the window and the monkey must run clean under both sanitizers.
# Benchmarks mean nothing under the sanitizers: not built there.
stage "MPFR + sanitizers" suite "$build-mpfr" "all but pictures control packaging support" \
  -DKORVANE_EXTENDED_BACKEND=mpfr -DKORVANE_SANITIZE=ON -DKORVANE_BUILD_BENCHMARKS=OFF "$@"
# The x87 unit carrying the model: the model's suite and the corpora must give the same bits as
# on the integer back-end. The integer back-end's own parts are the same code as above: not
# again. Only these programs are built (the MPFR build compiles the rest on a reference).
stage "x87 model" suite "$build-x87" "model fuzz" -DKORVANE_EXTENDED_BACKEND=x87 \
  -DKORVANE_BUILD_GUI=OFF -DKORVANE_BUILD_BENCHMARKS=OFF "$@"
# The integer back-end built by Clang, so no compiler's choice of instruction changes a bit or a
# flag: the model's suite, the integer back-end's own parts, the comparison with the references
# and the corpora, and only their programs built (the page's build compiles the run control with
# Clang).
stage "Clang model" suite "$build-clang" "model integer backend fuzz" \
  -DCMAKE_CXX_COMPILER=clang++ -DKORVANE_BUILD_GUI=OFF -DKORVANE_BUILD_BENCHMARKS=OFF "$@"
# The model's suite where long double is a plain double (tools/stages/test-long-double-64.sh says why).
stage "64-bit long double" tools/stages/test-long-double-64.sh
# The window's frame under a real window manager, which the offscreen tests cannot see.
stage "window frame" tools/stages/test-window-frame.sh
# An 8-bit screen, screens smaller than the window and a system without fonts, on virtual X
# displays: what the offscreen tests cannot make.
stage "odd displays" tools/stages/test-odd-displays.sh
# The installed program opened as from the menu, in an English and a C desktop.
stage "installed program" tools/stages/test-installed.sh
# The Debian source and binary packages, built once and checked with lintian.
stage "Debian package" tools/stages/test-debian.sh
# The model and its suite cross-built for arm64 and run under qemu.
stage "arm64" tools/stages/test-arm64.sh
# The page: WebAssembly build, its tests under Node.js, and headless Chromium.
stage "web page" tools/stages/test-web.sh

echo
echo "==== Summary"
failed=()
printf '%-24s %-7s %8s\n' stage result seconds
for i in "${!names[@]}"; do
  printf '%-24s %-7s %8d\n' "${names[$i]}" "${results[$i]}" "${times[$i]}"
  [ "${results[$i]}" = passed ] || failed+=("${names[$i]}")
done
total=$((SECONDS - run_start))
if [ "${#failed[@]}" -eq 0 ]; then
  echo "All ${#names[@]} stages passed in $total s."
  exit 0
fi
list="$(printf '%s, ' "${failed[@]}")"
echo "${#failed[@]} of ${#names[@]} stages failed in $total s: ${list%, }."
exit 1
