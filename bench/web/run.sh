#!/usr/bin/env bash
# The page side by side with a plain-JavaScript page doing the same work, in one headless
# Chromium (bench/web/measure.js): bytes, first frame, CPU and ticks of a real run, memory.
# Builds nothing: it needs the page built in build-web/site, by tools/stages/test-web.sh or by
#   NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release
#   NODE_PATH=/usr/share/nodejs cmake --build build-web
# and Debian's chromium.      bench/web/run.sh [pairs (7) [seconds (10) [loads (15)]]]
set -euo pipefail
cd "$(dirname "$0")/../.."
web="${KORVANE_WEB_BUILD_DIR:-${KORVANE_BUILD_DIR:-build}-web}"
if [ ! -f "$web/site/index.html" ] || [ ! -f "$web/site/korvane.js" ]; then
  echo "no page built in $web/site: build it first (see the top of $0)" >&2
  exit 1
fi
[ -d web/test/node_modules ] || (cd web/test && npm ci --no-audit --no-fund --loglevel=error)
KORVANE_SITE="$(cd "$web/site" && pwd)" node bench/web/measure.js "$@"
