# The Debian package: `cpack -G DEB` in the build directory writes korvane_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VENDOR "The Korvane developers")
set(CPACK_PACKAGE_CONTACT "The Korvane developers <korvane@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/korvane/korvane")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "animation of a perfectly elastic impact of two balls")
# Debian shows the lines as they are: keep them under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
  "Korvane animates the one-dimensional, perfectly elastic head-on impact of
two balls. Type each ball's position, mass and velocity, press Start, and
watch the balls move along the bottom of the window, bounce off each other
and leave the view. The window's labels are in French; numbers follow the
locale's decimal separator.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(CPACK_GENERATOR DEB)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries come from the binary itself (dpkg-shlibdeps). Qt loads its window-system plugin at
# run time, so no library names it: without the plugins the program cannot open its window.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The face whose metrics the window's labels were laid out for.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")

include(CPack)
