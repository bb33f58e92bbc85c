# Reads back the Debian package built from debian/: its name and version, the dependencies
# computed from the binary and those named by hand, exactly the installed files (as debhelper
# ships them) with the usual modes, the hardening of the program, and its debugging symbols.
#   cmake -DDEB=<korvane_*.deb> -DDBGSYM=<korvane-dbgsym_*.deb>
#         -DBUILD_LOG=<dpkg-buildpackage's output> -DVERSION=...
#         -DEXPECTED=expected_files.txt -DWORK=<empty dir> -P check_deb.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/file_list.cmake")

foreach(field Package Version Depends)
  execute_process(COMMAND dpkg-deb --field "${DEB}" ${field}
    OUTPUT_VARIABLE ${field} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(NOT Package STREQUAL "korvane" OR NOT Version STREQUAL "${VERSION}")
  message(FATAL_ERROR "the package is '${Package}' '${Version}'")
endif()
# The C library and Qt come from dpkg-shlibdeps. Qt loads its window-system plugin at run time,
# so no library names it; the window's layout was made for Liberation Sans's metrics.
string(REGEX REPLACE " *\\([^)]*\\)" "" names "${Depends}")
string(REGEX REPLACE " *[,|] *" ";" names "${names}")
foreach(needed libc6 libqt6widgets6 qt6-qpa-plugins fonts-liberation)
  if(NOT needed IN_LIST names)
    message(FATAL_ERROR "Depends lacks ${needed}: ${Depends}")
  endif()
endforeach()

# debhelper compresses the manual pages and adds the changelog; the rest is the install tree.
file(STRINGS "${EXPECTED}" installed)
set(wanted share/doc/korvane/changelog.gz)
foreach(path IN LISTS installed)
  if(path MATCHES "^share/man/")
    string(APPEND path ".gz")
  endif()
  list(APPEND wanted "${path}")
endforeach()
string(REPLACE ";" "\n" wanted_text "${wanted}")
file(WRITE "${WORK}/wanted_files.txt" "${wanted_text}\n")

execute_process(COMMAND dpkg-deb --contents "${DEB}"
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
korvane_check_file_list("${files}" "${WORK}/wanted_files.txt" "The package's file list")

# The copyright file is Debian's machine-readable one, not the plain licence of the install.
file(REMOVE_RECURSE "${WORK}/root")
execute_process(COMMAND dpkg-deb --extract "${DEB}" "${WORK}/root" COMMAND_ERROR_IS_FATAL ANY)
file(STRINGS "${WORK}/root/usr/share/doc/korvane/copyright" format LIMIT_COUNT 1)
if(NOT format MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/")
  message(FATAL_ERROR "the package's copyright file starts '${format}'")
endif()

# Hardening. Fortified calls show in the binary only where a buffer's size is known, so the
# compiler's options are read from the build's log: every source of the program itself was
# compiled with the stack protector and fortified functions.
file(STRINGS "${BUILD_LOG}" compiles REGEX " -c [^ ]*/(app|ui|model)/[^ /]+\\.cpp$")
if(NOT compiles)
  message(FATAL_ERROR "no compiler command of the program in ${BUILD_LOG}")
endif()
foreach(line IN LISTS compiles)
  foreach(option -D_FORTIFY_SOURCE=2 -fstack-protector-strong)
    string(FIND "${line}" " ${option} " at)
    if(at EQUAL -1)
      string(REGEX REPLACE ".* -c " "" source "${line}")
      message(FATAL_ERROR "${source} was compiled without ${option}")
    endif()
  endforeach()
endforeach()
# The rest is in the ELF file: a position-independent executable, read-only relocations bound
# at start-up, and calls into the stack protector's check.
set(program "${WORK}/root/usr/bin/korvane")
execute_process(COMMAND readelf --wide --file-header --program-headers --dynamic --dyn-syms
  "${program}" OUTPUT_VARIABLE elf COMMAND_ERROR_IS_FATAL ANY)
# Each check: what it shows, then the pattern in readelf's output.
set(checks
  "a position-independent executable" "Type: +DYN"
  "read-only relocations" "GNU_RELRO"
  "binding at start-up" "\\(FLAGS_1\\)[^\n]* NOW"
  "the PIE flag" "\\(FLAGS_1\\)[^\n]* PIE"
  "the stack protector's check" "UND __stack_chk_fail@")
while(checks)
  list(POP_FRONT checks what pattern)
  if(NOT elf MATCHES "${pattern}")
    message(FATAL_ERROR "${program} lacks ${what}")
  endif()
endwhile()

# The debugging symbols of this very binary, found by its build id as debuggers look for them.
execute_process(COMMAND readelf --notes "${program}" OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
if(NOT notes MATCHES "Build ID: (..)([0-9a-f]+)")
  message(FATAL_ERROR "${program} has no build id")
endif()
set(debug_file "./usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug")
execute_process(COMMAND dpkg-deb --contents "${DBGSYM}"
  OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(FIND "${listing}" " ${debug_file}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${DBGSYM} lacks ${debug_file}")
endif()
