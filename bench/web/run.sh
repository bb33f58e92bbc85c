#!/usr/bin/env bash
# Builds the page and prints its figures (bench/web/measure.js); needs what tools/test-web.sh needs.
set -euo pipefail
cd "$(dirname "$0")/../.."
web="${KORVANE_WEB_BUILD_DIR:-${KORVANE_BUILD_DIR:-build}-web}"
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B "$web" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$web" -j "$(nproc)" >/dev/null
(cd web/test && npm ci --no-audit --no-fund --loglevel=error)
KORVANE_SITE="$(cd "$web/site" && pwd)" node bench/web/measure.js
