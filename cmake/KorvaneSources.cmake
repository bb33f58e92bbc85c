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

# find_package for a tool that only the tests or benchmarks need: a note when it is missing,
# or an error with KORVANE_REQUIRE_DEV_TOOLS. Sets <package>_FOUND as find_package does.
macro(korvane_find_dev_tool package purpose)
  if(KORVANE_REQUIRE_DEV_TOOLS)
    find_package(${package} REQUIRED ${ARGN})
  else()
    find_package(${package} QUIET ${ARGN})
    if(NOT ${package}_FOUND)
      message(STATUS "${package} not found: ${purpose} not built")
    endif()
  endif()
endmacro()
