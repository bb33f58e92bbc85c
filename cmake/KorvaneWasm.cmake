# Settings for a WebAssembly build with emscripten: C++ exceptions on (the model reports every
# failure by throwing), and the library gaps of its libc++ filled in.
add_compile_options(-fexceptions
  "SHELL:-include ${PROJECT_SOURCE_DIR}/web/compat/bit_cast.h")
add_link_options(-fexceptions)
