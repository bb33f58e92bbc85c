# The model computes with a 64-bit significand. Natively that is the x87 80-bit long double;
# anywhere else a portable back-end is needed, and until one is selected the configure step stops.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
  #include <cfloat>
  static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, \"no x87 extended\");
  int main() { return 0; }" KORVANE_HAS_X87_LONG_DOUBLE)

if(NOT KORVANE_HAS_X87_LONG_DOUBLE)
  message(FATAL_ERROR
    "This compiler's long double has no 64-bit significand; the exact arithmetic needs one.")
endif()
set(KORVANE_EXTENDED_BACKEND "x87")
