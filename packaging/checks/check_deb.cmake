# Builds the Debian package and reads it back: its name and version, the dependencies computed
# from the binary, and exactly the expected files with the usual modes.
#   cmake -DCPACK=<cpack> -DCPACK_CONFIG=... -DOUT=... -DVERSION=...
#         -DEXPECTED=expected_files.txt -P check_deb.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/file_list.cmake")

file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${CPACK}" --config "${CPACK_CONFIG}" -G DEB -B "${OUT}"
  COMMAND_ERROR_IS_FATAL ANY)
file(GLOB deb "${OUT}/korvane_*.deb")
list(LENGTH deb count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one korvane_*.deb in ${OUT}, found ${count}")
endif()

foreach(field Package Version Depends)
  execute_process(COMMAND dpkg-deb --field "${deb}" ${field}
    OUTPUT_VARIABLE ${field} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(NOT Package STREQUAL "korvane" OR NOT Version STREQUAL "${VERSION}")
  message(FATAL_ERROR "the package is '${Package}' '${Version}'")
endif()
# The C library and Qt come from dpkg-shlibdeps; the platform plugins are named by hand.
string(REGEX REPLACE " *\\([^)]*\\)" "" names "${Depends}")
string(REGEX REPLACE " *[,|] *" ";" names "${names}")
foreach(needed libc6 libqt6widgets6 qt6-qpa-plugins)
  if(NOT needed IN_LIST names)
    message(FATAL_ERROR "Depends lacks ${needed}: ${Depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents "${deb}"
  OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" lines "${listing}")
set(files "")
foreach(line IN LISTS lines)
  # "-rw-r--r-- root/root 1234 2026-01-01 00:00 ./usr/share/..."; directories end with "/".
  if(NOT line MATCHES "^([^ ]+) root/root .* \\./usr/(.*[^/])$")
    continue()
  endif()
  set(mode "${CMAKE_MATCH_1}")
  set(path "${CMAKE_MATCH_2}")
  set(wanted_mode "-rw-r--r--")
  if(path MATCHES "^bin/")
    set(wanted_mode "-rwxr-xr-x")
  endif()
  if(NOT mode STREQUAL wanted_mode)
    message(FATAL_ERROR "${path} has mode ${mode}, expected ${wanted_mode}")
  endif()
  list(APPEND files "${path}")
endforeach()
korvane_check_file_list("${files}" "${EXPECTED}" "The package's file list")
