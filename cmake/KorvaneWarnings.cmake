# Strict warnings for every target of the project. The floating-point mode the model's exactness
# needs is not here: it is a usage requirement of the model (model/CMakeLists.txt).
# The test scripts turn warnings into errors, so that none slips through on one compiler or
# target (a 32-bit size_t in WebAssembly, say); a packager's newer compiler only warns.
option(KORVANE_WARNINGS_AS_ERRORS "Fail the build on a warning in the project's own code" OFF)

function(korvane_strict target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
  if(KORVANE_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
