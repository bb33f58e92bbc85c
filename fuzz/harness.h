// What the harnesses share: the entry point that libFuzzer and the corpus replay call, and the
// way a broken invariant is reported (a message, then an abort: both runners take it as a crash).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace korvane::fuzz {

// The text with unprintable bytes escaped and shortened, fit for a one-line report.
std::string Printable(std::string_view text);

[[noreturn]] void Fail(std::string_view what, std::string_view input);

inline void Check(bool ok, std::string_view what, std::string_view input) {
  if (!ok)
    Fail(what, input);
}

}  // namespace korvane::fuzz
