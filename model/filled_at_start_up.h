// Look-up tables filled as the program starts instead of stored in it: the web page downloads
// every byte of the program, and these tables are many times the size of the code that fills
// them. The entries come from the same constexpr code, so they are the same values, and a look-up
// is the same one load.
#pragma once

namespace korvane {

// make's table, made when the program starts. Not constexpr on purpose: a constant
// initializer would be compiled into the program.
template <typename Table>
Table AtStartUp(Table (*make)()) {
  return make();
}

}  // namespace korvane
