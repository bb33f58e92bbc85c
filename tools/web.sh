#!/usr/bin/env bash
# Builds the page into a folder of static files and serves it on 127.0.0.1 until Ctrl+C.
# Usage: tools/web.sh [port]   (8080 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh web
web="${KORVANE_WEB_BUILD_DIR:-${KORVANE_BUILD_DIR:-build}-web}"
port="${1:-8080}"
export NODE_PATH=/usr/share/nodejs  # where Debian's emscripten finds its JavaScript modules
# The build's own lines (emcmake's configure command, the font compressor's figures) are shown
# only when a step fails.
log="$(mktemp)"
quietly() {
  "$@" >"$log" 2>&1 || { cat "$log" >&2; rm -f "$log"; echo "failed: $*" >&2; exit 1; }
}
quietly emcmake cmake -S . -B "$web" -DCMAKE_BUILD_TYPE=Release
quietly cmake --build "$web" -j "$(nproc)" --target korvane_site
rm -f "$log"
echo "The page: $(cd "$web/site" && pwd) (or open its index.html straight from the disk)"
echo "Serving it at http://127.0.0.1:$port/  (Ctrl+C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$web/site"
