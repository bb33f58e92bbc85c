# The model computes with a 64-bit significand and the x87 exponent range. By default that is the
# integer back-end (plain C++ integer code, the same bits on every CPU and compiler). The x87 unit
# and GNU MPFR stay as the references the tests compare it with, and can carry the model instead:
# KORVANE_EXTENDED_BACKEND=x87 (x86-64 with GCC or Clang only) or =mpfr. A user's build needs no
# MPFR; the tests use it when it is found.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
  #include <cfloat>
  static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, \"no x87 extended\");
  int main() { return 0; }" KORVANE_HAS_X87_LONG_DOUBLE)

set(KORVANE_EXTENDED_BACKEND "int" CACHE STRING "Extended arithmetic back-end: int, x87 or mpfr")
set_property(CACHE KORVANE_EXTENDED_BACKEND PROPERTY STRINGS int x87 mpfr)
if(NOT KORVANE_EXTENDED_BACKEND MATCHES "^(int|x87|mpfr)$")
  message(FATAL_ERROR "KORVANE_EXTENDED_BACKEND must be int, x87 or mpfr")
endif()
if(KORVANE_EXTENDED_BACKEND STREQUAL "x87" AND NOT KORVANE_HAS_X87_LONG_DOUBLE)
  message(FATAL_ERROR "KORVANE_EXTENDED_BACKEND=x87 needs long double in the x87 format")
endif()

# MPFR, when present, as the target korvane::mpfr.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(KORVANE_MPFR QUIET IMPORTED_TARGET GLOBAL mpfr gmp)
endif()
if(KORVANE_MPFR_FOUND)
  add_library(korvane::mpfr ALIAS PkgConfig::KORVANE_MPFR)
else()
  find_path(KORVANE_MPFR_INCLUDE_DIR mpfr.h)
  find_library(KORVANE_MPFR_LIBRARY mpfr)
  find_library(KORVANE_GMP_LIBRARY gmp)
  if(KORVANE_MPFR_INCLUDE_DIR AND KORVANE_MPFR_LIBRARY AND KORVANE_GMP_LIBRARY)
    add_library(korvane_mpfr_libraries INTERFACE)
    target_include_directories(korvane_mpfr_libraries INTERFACE ${KORVANE_MPFR_INCLUDE_DIR})
    target_link_libraries(korvane_mpfr_libraries
      INTERFACE ${KORVANE_MPFR_LIBRARY} ${KORVANE_GMP_LIBRARY})
    add_library(korvane::mpfr ALIAS korvane_mpfr_libraries)
    set(KORVANE_MPFR_FOUND TRUE)
  endif()
endif()
if(KORVANE_EXTENDED_BACKEND STREQUAL "mpfr" AND NOT KORVANE_MPFR_FOUND)
  message(FATAL_ERROR
    "KORVANE_EXTENDED_BACKEND=mpfr needs GNU MPFR (Debian: libmpfr-dev libgmp-dev)")
endif()
message(STATUS "Extended arithmetic back-end: ${KORVANE_EXTENDED_BACKEND}")

# Where the model runs on the integer back-end, the references this build can hold it against
# (probe/): every folder that compares them asks these, so none depends on another's targets.
set(KORVANE_COMPARE_X87 OFF)
set(KORVANE_COMPARE_MPFR OFF)
if(KORVANE_EXTENDED_BACKEND STREQUAL "int")
  if(KORVANE_HAS_X87_LONG_DOUBLE)
    set(KORVANE_COMPARE_X87 ON)
  endif()
  if(KORVANE_MPFR_FOUND)
    set(KORVANE_COMPARE_MPFR ON)
  endif()
endif()

include(KorvaneSanitize)
