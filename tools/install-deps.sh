#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; does nothing when all are present.
set -euo pipefail

packages=(
  cmake g++ clang make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation
  locales
  desktop-file-utils appstream dpkg-dev
  libmpfr-dev libgmp-dev
  build-essential debhelper lintian man-db
  xvfb openbox xdotool x11-utils imagemagick
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  g++-aarch64-linux-gnu qemu-user googletest
  emscripten nodejs chromium firefox-esr python3 woff2
)
# npm comes with some Node.js builds (the upstream ones); Debian's own nodejs needs the package.
command -v npm >/dev/null || packages+=(npm)
# The sanitizers' runtimes (libasan, libubsan) come with g++.

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
