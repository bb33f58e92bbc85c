# The absolute paths of a target's sources, for builds that compile a library's sources again
# with other flags or names (the back-end comparison, the fuzzers).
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

# The model once more on a reference back-end, with the probe's plain entry points
# (tests/backend/extended_backend_probe.h), every korvane name renamed so that the copy links
# beside the model: korvane_probe_twin(<name> <Backend enumerator> <definition> <extra sources...>)
# makes extended_backend_probe_<name>.
function(korvane_probe_twin name enumerator definition)
  korvane_sources_of(korvane_model model_sources)
  add_library(extended_backend_probe_${name} STATIC
    ${PROJECT_SOURCE_DIR}/tests/backend/extended_backend_probe.cpp ${model_sources} ${ARGN})
  target_compile_definitions(extended_backend_probe_${name} PRIVATE
    korvane=korvane_${name} ${definition}=1 KORVANE_PROBE_BACKEND=${enumerator})
  target_include_directories(extended_backend_probe_${name}
    PRIVATE $<TARGET_PROPERTY:korvane_model,INCLUDE_DIRECTORIES>
    PUBLIC ${PROJECT_SOURCE_DIR}/tests/backend)
  target_link_libraries(extended_backend_probe_${name} PRIVATE korvane::exact_fp)
  korvane_strict(extended_backend_probe_${name})
endfunction()
