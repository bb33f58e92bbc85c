# Strict warnings for every target of the project. The floating-point mode the model's exactness
# needs is not here: it is a usage requirement of the model (model/CMakeLists.txt).
function(korvane_strict target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
endfunction()
