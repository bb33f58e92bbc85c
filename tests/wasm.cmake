# The model's tests and the run control's, built to WebAssembly and run by Node.js, so the exact
# arithmetic is checked in WebAssembly itself. GoogleTest is built from Debian's sources. Left
# out: the tests that take their expected values from long double literals or compare with
# floating-point std::to_chars (a 128-bit quad here, and missing from this libc++); they run in
# the native build.
set(KORVANE_GTEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest sources (Debian: googletest)")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory("${KORVANE_GTEST_SOURCE}" "${PROJECT_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
find_program(KORVANE_NODE node REQUIRED)

# A test program from sources of the native suites, each found in the first of these folders
# that holds it.
set(korvane_wasm_test_dirs tests tests/model tests/control tests/support)
function(korvane_add_wasm_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  set(sources)
  foreach(source IN LISTS ARG_SOURCES)
    foreach(dir IN LISTS korvane_wasm_test_dirs)
      if(EXISTS "${PROJECT_SOURCE_DIR}/${dir}/${source}")
        list(APPEND sources "${PROJECT_SOURCE_DIR}/${dir}/${source}")
        break()
      endif()
    endforeach()
  endforeach()
  add_executable(${name} ${sources})
  korvane_strict(${name})
  list(TRANSFORM korvane_wasm_test_dirs PREPEND "${PROJECT_SOURCE_DIR}/" OUTPUT_VARIABLE includes)
  target_include_directories(${name} PRIVATE ${includes})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} gtest gtest_main)
  target_link_options(${name} PRIVATE -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)
  # Node's own fetch cannot read a file path: without it the module reads its .wasm from disk.
  add_test(NAME ${name} COMMAND ${KORVANE_NODE} --no-experimental-fetch "$<TARGET_FILE:${name}>")
endfunction()

korvane_add_wasm_test(model_wasm_tests
  SOURCES float_to_str_test.cpp boule_state_test.cpp headless_run_test.cpp
  LIBS korvane_model)
korvane_add_wasm_test(control_wasm_tests
  SOURCES control_scenarios_test.cpp control_trap_test.cpp control_text_rules_test.cpp
  LIBS korvane_control)
