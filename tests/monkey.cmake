# The window under seeded random events (tools/monkey.sh runs longer ones), and the soak program
# that ticks it a million times (tools/soak.sh).
if(TARGET korvane_ui)
  add_executable(monkey_tests
    window_main.cpp
    monkey_event.cpp
    monkey_driver.cpp
    monkey_fixture.cpp
    monkey_test.cpp)
  korvane_strict(monkey_tests)
  target_link_libraries(monkey_tests PRIVATE korvane_ui Qt6::Test GTest::gtest)
  gtest_discover_tests(monkey_tests DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

  add_executable(korvane_soak "${PROJECT_SOURCE_DIR}/tools/soak/soak.cpp")
  korvane_strict(korvane_soak)
  target_link_libraries(korvane_soak PRIVATE korvane_ui)
  set_target_properties(korvane_soak PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/tools/soak")
endif()
