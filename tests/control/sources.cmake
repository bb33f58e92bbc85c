# The run control suite's sources, listed once: its native program (CMakeLists.txt here) and the
# WebAssembly one (tests/wasm/) take them from here.
set(korvane_control_tests_dir ${CMAKE_CURRENT_LIST_DIR})

# The scenario table and the key table that every front end plays.
set(korvane_scenario_sources ${korvane_control_tests_dir}/scenario_table.cpp
  ${korvane_control_tests_dir}/key_table.cpp)

set(korvane_control_test_sources
  ${korvane_control_tests_dir}/control_scenarios_test.cpp
  ${korvane_control_tests_dir}/control_trap_test.cpp
  ${korvane_control_tests_dir}/control_text_rules_test.cpp
  ${korvane_control_tests_dir}/control_keyboard_test.cpp
  ${korvane_control_tests_dir}/control_keys_test.cpp
  ${korvane_control_tests_dir}/key_properties.cpp
  ${korvane_control_tests_dir}/control_announce_test.cpp
  ${korvane_control_tests_dir}/control_lab_numbers_test.cpp
  ${korvane_control_tests_dir}/control_shared_run_test.cpp
  ${korvane_control_tests_dir}/control_window_parts_test.cpp
  ${korvane_control_tests_dir}/control_plot_test.cpp
  ${korvane_control_tests_dir}/control_one_tick_test.cpp
  ${korvane_control_tests_dir}/control_run_record_test.cpp
  ${korvane_control_tests_dir}/control_lab_rules_test.cpp
  ${korvane_control_tests_dir}/control_ready_made_runs_test.cpp)
