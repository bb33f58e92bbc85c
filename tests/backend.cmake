# The integer back-end against its references: MPFR everywhere it is installed, and the x87 unit
# on x86-64. All live in one program, so these tests exist where the model runs on the integer
# back-end (the default) and MPFR is found.
if(NOT (KORVANE_EXTENDED_BACKEND STREQUAL "int" AND TARGET korvane_extended_mpfr))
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

# The model's entry points as built here, on the integer back-end.
add_library(extended_backend_probe_int STATIC extended_backend_probe.cpp)
target_compile_definitions(extended_backend_probe_int PRIVATE KORVANE_PROBE_BACKEND=kInt)
target_link_libraries(extended_backend_probe_int PRIVATE korvane_model)
korvane_strict(extended_backend_probe_int)

# The same sources once more on a reference, every korvane name renamed so the copies link
# together: korvane_probe_twin(<name> <backend definition> <extra sources...>).
korvane_sources_of(korvane_model model_sources)
korvane_sources_of(korvane_extended_int int_sources)
function(korvane_probe_twin name definition)
  add_library(extended_backend_probe_${name} STATIC
    extended_backend_probe.cpp ${model_sources} ${ARGN})
  target_compile_definitions(extended_backend_probe_${name} PRIVATE
    korvane=korvane_${name} ${definition}=1 KORVANE_PROBE_BACKEND=k${name})
  target_include_directories(extended_backend_probe_${name} PRIVATE
    $<TARGET_PROPERTY:korvane_model,INCLUDE_DIRECTORIES>)
  korvane_strict(extended_backend_probe_${name})
endfunction()

korvane_sources_of(korvane_extended_mpfr mpfr_sources)
korvane_probe_twin(Mpfr KORVANE_EXTENDED_MPFR ${int_sources} ${mpfr_sources})
target_link_libraries(extended_backend_probe_Mpfr PRIVATE korvane::mpfr)
set(probes extended_backend_probe_int extended_backend_probe_Mpfr)
set(x87_definition)
if(KORVANE_HAS_X87_LONG_DOUBLE)
  korvane_probe_twin(X87 KORVANE_EXTENDED_X87)
  list(APPEND probes extended_backend_probe_X87)
  set(x87_definition KORVANE_TEST_X87=1)
endif()

korvane_add_test(extended_backend_tests
  SOURCES extended_backend_ops_test.cpp extended_backend_text_test.cpp
  LIBS korvane_model korvane_extended_mpfr ${probes})
target_compile_definitions(extended_backend_tests PRIVATE ${x87_definition})
if(KORVANE_LONG_TESTS)
  target_compile_definitions(extended_backend_tests PRIVATE KORVANE_LONG_TESTS=1)
endif()

# Prints ns per operation, per Step and per number text on each back-end; not a test.
add_executable(extended_backend_timing extended_backend_timing.cpp)
korvane_strict(extended_backend_timing)
target_compile_definitions(extended_backend_timing PRIVATE ${x87_definition})
target_link_libraries(extended_backend_timing PRIVATE korvane_model korvane_extended_mpfr ${probes})
