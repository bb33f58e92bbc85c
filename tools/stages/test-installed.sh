#!/usr/bin/env bash
# The program as installed and opened from the menu: staged with `cmake --install`, started by
# its desktop file's command on a virtual X display, and driven through the accessibility tree
# (AT-SPI) in an English and a C desktop (tests/desktop/first_start.py). Screenshots of the first
# Start go to $build/screenshots/.
#   tools/stages/test-installed.sh   (the build in $KORVANE_BUILD_DIR, default build/)
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-deps.sh installed

source tools/lib/virtual-display.sh
built_program
stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
desktop="$stage/usr/share/applications/io.github.korvane.Korvane.desktop"
command="$(sed -n 's/^Exec=//p' "$desktop")"
# The menu runs the command by the PATH: here the staged bin folder.
program="$(PATH="$stage/usr/bin" command -v "${command%% *}")"

start_virtual_display 1024x768x24
# Qt offers its accessibility tree on the session bus whenever one is there.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
dbus-run-session -- /usr/bin/python3 tests/desktop/first_start.py "$program" \
  "$build/screenshots" 2> >(grep -v -e 'Failed to set fd limit' -e 'XDG_RUNTIME_DIR' >&2)
