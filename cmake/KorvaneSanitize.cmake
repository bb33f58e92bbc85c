# KORVANE_SANITIZE=ON builds every target with AddressSanitizer and UndefinedBehaviorSanitizer;
# undefined behaviour stops the program, so a test cannot pass over it. Included before any
# target is defined, so the flags reach all of them, libraries and tests alike.
option(KORVANE_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(KORVANE_SANITIZE)
  set(korvane_sanitize_flags
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${korvane_sanitize_flags})
  add_link_options(${korvane_sanitize_flags})
endif()
