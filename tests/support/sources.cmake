# The helpers shared by the suites and their own test, listed once: the native library and
# program (CMakeLists.txt here) and the WebAssembly programs (tests/wasm/) take them from here.
set(korvane_test_support_dir ${CMAKE_CURRENT_LIST_DIR})
set(korvane_test_support_sources
  ${korvane_test_support_dir}/boule_state_printing.cpp
  ${korvane_test_support_dir}/ext_testing.cpp)
set(korvane_support_test_sources ${korvane_test_support_dir}/ext_testing_test.cpp)
