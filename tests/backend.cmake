# The MPFR back-end against the x87 unit. Both must live in one program, so these tests exist
# where the model runs on the x87 back-end and MPFR is installed (x86-64); the suite itself runs
# on MPFR in a build configured with KORVANE_EXTENDED_MPFR=ON.
if(NOT (KORVANE_EXTENDED_BACKEND STREQUAL "x87" AND TARGET korvane_extended_mpfr))
  return()
endif()

# The absolute paths of a target's sources.
function(korvane_sources_of target out)
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(paths)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${dir}")
    list(APPEND paths "${source}")
  endforeach()
  set(${out} ${paths} PARENT_SCOPE)
endfunction()

# The model's entry points as built here, on the x87 unit.
add_library(extended_backend_probe_x87 STATIC extended_backend_probe.cpp)
target_compile_definitions(extended_backend_probe_x87 PRIVATE KORVANE_PROBE_BACKEND=kX87)
target_link_libraries(extended_backend_probe_x87 PRIVATE korvane_model)
korvane_strict(extended_backend_probe_x87)

# The same sources once more on MPFR, every korvane name renamed so both copies link together.
korvane_sources_of(korvane_model model_sources)
korvane_sources_of(korvane_extended_mpfr mpfr_sources)
add_library(extended_backend_probe_mpfr STATIC
  extended_backend_probe.cpp ${model_sources} ${mpfr_sources})
target_compile_definitions(extended_backend_probe_mpfr PRIVATE
  korvane=korvane_twin KORVANE_EXTENDED_MPFR=1 KORVANE_PROBE_BACKEND=kMpfr)
target_include_directories(extended_backend_probe_mpfr PRIVATE
  $<TARGET_PROPERTY:korvane_model,INCLUDE_DIRECTORIES>)
target_link_libraries(extended_backend_probe_mpfr PRIVATE korvane::mpfr)
korvane_strict(extended_backend_probe_mpfr)

korvane_add_test(extended_backend_tests
  SOURCES extended_backend_ops_test.cpp extended_backend_text_test.cpp
  LIBS korvane_model korvane_extended_mpfr extended_backend_probe_x87 extended_backend_probe_mpfr)
if(KORVANE_LONG_TESTS)
  target_compile_definitions(extended_backend_tests PRIVATE KORVANE_LONG_TESTS=1)
endif()

# Prints ns per operation, per Step and per number text on each back-end; not a test.
add_executable(extended_backend_timing extended_backend_timing.cpp)
korvane_strict(extended_backend_timing)
target_link_libraries(extended_backend_timing PRIVATE
  korvane_model korvane_extended_mpfr extended_backend_probe_x87 extended_backend_probe_mpfr)
