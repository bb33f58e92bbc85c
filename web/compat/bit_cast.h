// Emscripten's older libc++ has no std::bit_cast; clang's builtin is the same operation. Included
// ahead of every WebAssembly source, and a no-op once the library has its own.
#pragma once

#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
