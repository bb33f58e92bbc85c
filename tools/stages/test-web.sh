#!/usr/bin/env bash
# The page: builds web/ with emscripten into a folder of static files, runs the model's and the
# run control's tests in WebAssembly under Node.js, then the page's tests in headless Chromium
# and headless Firefox ESR, one of them against the desktop window's offscreen picture from the
# native build.
# Needs the native build (tools/test.sh makes it first). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-deps.sh web_tests
native="${KORVANE_BUILD_DIR:-build}"
web="${KORVANE_WEB_BUILD_DIR:-$native-web}"
start=$SECONDS

export NODE_PATH=/usr/share/nodejs  # where Debian's emscripten finds its JavaScript modules
emcmake cmake -S . -B "$web" -DCMAKE_BUILD_TYPE=Release -DKORVANE_WARNINGS_AS_ERRORS=ON
cmake --build "$web" -j "$(nproc)"
echo "== WebAssembly: configured and built in $((SECONDS - start)) s; its tests:"
ctest --test-dir "$web" --output-on-failure

web="$(cd "$web" && pwd)"
shots="$web/screenshots"
mkdir -p "$shots"
cmake --build "$native" --target korvane_window_grab korvane_scenarios_json korvane_keys_json \
  korvane_design_json korvane_lab_csv_json
"$native/tools/window_grab/korvane_window_grab" "$shots/desktop.png"
# The run control's scenario table, which the page plays as the fake parts and the window do.
"$native/tests/control/korvane_scenarios_json" >"$web/scenarios.json"
# The key table, which the page plays as the fake parts and the window do.
"$native/tests/control/korvane_keys_json" >"$web/keys.json"
# The window's design table, which the page's markup alone must follow.
"$native/tests/control/korvane_design_json" >"$web/design.json"
# RunCsv's files for a few runs, which the lab's download must give byte for byte.
"$native/tests/control/korvane_lab_csv_json" >"$web/lab-csv.json"

cd web/test
npm ci --no-audit --no-fund --loglevel=error
# A test that hangs fails after a minute; Debian 12's own Node.js (18) has no such option, and its
# tests keep their own time limits there.
limit=()
node --test-timeout=60000 -e '' 2>/dev/null && limit=(--test-timeout=60000)
# The same tests in both engines: Chromium over CDP, Firefox ESR over WebDriver BiDi. Only the
# *.test.js files: the helpers beside them are not tests.
for engine in chromium firefox; do
  echo "== The page in headless $engine:"
  KORVANE_BROWSER="$engine" KORVANE_SITE="$web/site" KORVANE_DESKTOP_PNG="$shots/desktop.png" \
    KORVANE_SCENARIOS="$web/scenarios.json" KORVANE_KEYS="$web/keys.json" KORVANE_DESIGN="$web/design.json" \
    KORVANE_LAB_CSV="$web/lab-csv.json" \
    KORVANE_SCREENSHOT_DIR="$shots" \
    node --test "${limit[@]}" ./*.test.js
done
