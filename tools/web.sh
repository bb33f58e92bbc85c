#!/usr/bin/env bash
# Builds the page into a folder of static files and serves it on 127.0.0.1 until Ctrl+C.
# Usage: tools/web.sh [port]   (8080 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh web
web="${KORVANE_WEB_BUILD_DIR:-${KORVANE_BUILD_DIR:-build}-web}"
port="${1:-8080}"
export NODE_PATH=/usr/share/nodejs  # where Debian's emscripten finds its JavaScript modules
emcmake cmake -S . -B "$web" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$web" -j "$(nproc)" --target korvane_site >/dev/null
echo "The page: $(cd "$web/site" && pwd) (or open its index.html straight from the disk)"
echo "Serving it at http://127.0.0.1:$port/  (Ctrl+C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$web/site"
