# shellcheck shell=bash disable=SC2034  # sourced: the lists are read by name
# The Debian packages each purpose needs, in one place; sourced by tools/install-deps.sh, which
# takes the names of the lists below. A stage installs through one of these lists, never by hand.

# Building and running the desktop program (tools/run.sh): the compiler, CMake and Qt Widgets,
# the window-system plugins, and the font the window's layout was made for.
desktop=(
  cmake g++ make
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins
  fonts-liberation
)

# Building the page and serving it (tools/web.sh): emscripten brings its Clang and Node.js;
# Python turns the ball pictures into PNG files, writes the service worker and serves the
# folder; fontTools splits each face of the font in two, which go in as WOFF2.
web=(
  cmake make
  emscripten nodejs python3
  fonts-liberation woff2 python3-fonttools
)

# The native suites (tools/test.sh): GoogleTest, Qt Test (with qt6-base-dev), Google Benchmark,
# MPFR for the differential tests, the C library's locale sources for the separator's tests,
# the validators of the installed files, man for the manual page, Clang for its own build and
# the fuzz harnesses, and the symbolizer with the C library's debugging symbols: the sanitizer
# build's suppressions match functions by name, and without them the C library's functions go by
# their exported aliases (argz_add_sep for __argz_add_sep), so a suppressed leak fails its test.
tests=(
  "${desktop[@]}"
  pkg-config clang llvm libc6-dbg
  libgtest-dev libgmock-dev libbenchmark-dev
  libmpfr-dev libgmp-dev
  locales
  desktop-file-utils appstream man-db
)

# The window's frame under a real window manager (tools/stages/test-window-frame.sh).
window_frame=(xvfb openbox xdotool x11-utils)

# The installed program opened as from the menu and driven through the accessibility tree
# (tools/stages/test-installed.sh): a virtual X display, a session bus with the AT-SPI registry, its
# Python bindings, and ImageMagick for the screenshots.
installed=(
  xvfb imagemagick
  dbus at-spi2-core python3 python3-pyatspi gir1.2-atspi-2.0
)

# The Debian package (tools/stages/test-debian.sh): its build dependencies are those of the tests;
# git lists the files of the tree to copy.
debian=(
  "${tests[@]}"
  build-essential debhelper dpkg-dev lintian
  git
)

# The model cross-built for arm64 and run under qemu (tools/stages/test-arm64.sh), with GoogleTest built
# from Debian's sources.
arm64=(cmake make g++-aarch64-linux-gnu qemu-user googletest)

# The page's tests (tools/stages/test-web.sh): Node.js's package manager for the test runner's modules,
# the two browsers that drive the page, and Brotli for fontTools to read the built WOFF2 files.
web_tests=(
  "${web[@]}"
  chromium firefox-esr python3-brotli
)
# npm comes with some Node.js builds (the upstream ones); Debian's own nodejs needs the package.
command -v npm >/dev/null || web_tests+=(npm)
