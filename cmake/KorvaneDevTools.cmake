# find_package for a tool that only the tests or benchmarks need: a note when it is missing,
# or an error with KORVANE_REQUIRE_DEV_TOOLS. Sets <package>_FOUND as find_package does.
macro(korvane_find_dev_tool package purpose)
  if(KORVANE_REQUIRE_DEV_TOOLS)
    find_package(${package} REQUIRED ${ARGN})
  else()
    find_package(${package} QUIET ${ARGN})
    if(NOT ${package}_FOUND)
      message(STATUS "${package} not found, so ${purpose} are left out")
    endif()
  endif()
endmacro()
