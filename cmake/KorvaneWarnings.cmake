# Strict warnings and a floating-point mode that keeps every x87 rounding the model relies on:
# no fast-math, no contraction, and traps honoured so flags are not optimised away.
function(korvane_strict target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -fno-fast-math -ffp-contract=off)
endfunction()

# A GoogleTest executable with the project's flags, registered with CTest.
function(korvane_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  korvane_strict(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${ARG_ENV}")
endfunction()
