# The model computes with a 64-bit significand and the x87 exponent range. Natively that is the
# x87 80-bit long double; where long double is anything else (MSVC, ARM64) GNU MPFR carries the
# values instead. KORVANE_EXTENDED_MPFR=ON picks MPFR anywhere, so it is built and tested on x86-64.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
  #include <cfloat>
  static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, \"no x87 extended\");
  int main() { return 0; }" KORVANE_HAS_X87_LONG_DOUBLE)

option(KORVANE_EXTENDED_MPFR "Carry extended values with GNU MPFR even where long double is x87" OFF)

# MPFR, when present, as the target korvane::mpfr. Needed for the MPFR back-end, and used by the
# tests that compare both back-ends where the native one exists too.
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

if(KORVANE_EXTENDED_MPFR OR NOT KORVANE_HAS_X87_LONG_DOUBLE)
  if(NOT KORVANE_MPFR_FOUND)
    message(FATAL_ERROR
      "The extended arithmetic needs GNU MPFR here (Debian: libmpfr-dev libgmp-dev); "
      "long double has no 64-bit significand or KORVANE_EXTENDED_MPFR is ON.")
  endif()
  set(KORVANE_EXTENDED_BACKEND "mpfr")
else()
  set(KORVANE_EXTENDED_BACKEND "x87")
endif()
message(STATUS "Extended arithmetic back-end: ${KORVANE_EXTENDED_BACKEND}")

include(KorvaneSanitize)
