# shellcheck shell=bash
# Sourced by the scripts that need an X display. Makes a scratch directory $work, starts Xvfb on a
# display it picks itself (so no other server is in the way) with start_virtual_display, and on
# exit stops it and every process the script added to pids, and removes $work.
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# start_virtual_display WIDTHxHEIGHTxDEPTH: returns once the server accepts clients.
start_virtual_display() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; exit 1; }
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY
}

# built_program: for the stages that run the program a native build made, and build nothing
# themselves. Sets $build, that build's folder ($KORVANE_BUILD_DIR, default build/), and
# $program, the program's absolute path there; stops the script when it has not been built.
built_program() {
  build="${KORVANE_BUILD_DIR:-build}"
  program="$(realpath -m "$build/app/korvane")"
  [ -x "$program" ] || { echo "no program at $program: build first" >&2; exit 1; }
}
