# The run control through fake front-end parts: no toolkit, no display.
korvane_add_test(control_tests
  SOURCES
    control_scenarios_test.cpp
    control_trap_test.cpp
    control_text_rules_test.cpp
  LIBS korvane_control)
