// Unsigned 128-bit integers, for wide products and quotients: native on 64-bit GCC and Clang, and
// emulated by the compiler in WebAssembly.
#pragma once

#if !defined(__SIZEOF_INT128__)
#error "the model needs unsigned __int128 (GCC, Clang)"
#endif

namespace korvane {

__extension__ typedef unsigned __int128 U128;

}  // namespace korvane
