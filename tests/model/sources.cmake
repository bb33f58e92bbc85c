# The model suite's sources, listed once: its native programs (CMakeLists.txt here) and the
# WebAssembly one (tests/wasm/) take them from here.
set(korvane_model_tests_dir ${CMAKE_CURRENT_LIST_DIR})

# The model as configured, so every result passes through its back-end.
set(korvane_model_test_sources
  ${korvane_model_tests_dir}/extended_test.cpp
  ${korvane_model_tests_dir}/float_to_str_test.cpp
  ${korvane_model_tests_dir}/str_to_float_test.cpp
  ${korvane_model_tests_dir}/decimal_separator_test.cpp
  ${korvane_model_tests_dir}/boule_state_test.cpp
  ${korvane_model_tests_dir}/headless_run_test.cpp
  ${korvane_model_tests_dir}/utf8_test.cpp)

# The texts against the C++ library's correctly rounded conversions on random values. Native
# only: its references (strtold on the x87 format, floating-point std::to_chars) are not in
# WebAssembly.
set(korvane_model_sweep_test_sources ${korvane_model_tests_dir}/number_sweep_test.cpp)

# The integer back-end's own parts, the same whatever back-end the model is configured with: the
# division by a power of ten (portable, or the instruction) and the powers of ten of the texts'
# shortcut, both on 128-bit integers (emulated in WebAssembly).
set(korvane_model_integer_test_sources
  ${korvane_model_tests_dir}/ten_power_near_test.cpp
  ${korvane_model_tests_dir}/ten_power_quotient_test.cpp)
