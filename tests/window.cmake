# The real window, driven headless with Qt Test's event helpers.
if(TARGET korvane_ui)
  add_executable(window_tests
    window_main.cpp
    window_layout_test.cpp
    window_keyboard_test.cpp
    window_drawing_test.cpp
    run_control_test.cpp
    run_errors_test.cpp
    error_box_test.cpp
    window_locale_test.cpp
    window_field_text_test.cpp
    window_accessible_test.cpp
    window_field_font_test.cpp)
  korvane_strict(window_tests)
  target_link_libraries(window_tests PRIVATE korvane_ui Qt6::Test GTest::gtest)
  # Qt's offscreen platform draws into memory: no display is needed, here or in CI.
  gtest_discover_tests(window_tests DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
