// The options of `korvane --csv`, the run's record on standard output without a display: which
// field texts were given, and how many rows at most. Read before anything else of the program's.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace korvane::app {

// The field options in the order of the window's fields as a run reads them: x1, m1, v1, x2,
// m2, v2 ("--x1=TEXT" or "--x1 TEXT"; the text may be empty or start with "-").
inline constexpr std::array<std::string_view, 6> kCsvFieldOptions = {"--x1", "--m1", "--v1",
                                                                     "--x2", "--m2", "--v2"};

// A run that does not end by itself (both balls at rest in view) stops after this many rows.
inline constexpr std::int64_t kDefaultCsvRows = 100000;

struct CsvRequest {
  // Indexed as kCsvFieldOptions; nothing where the option was not given.
  std::array<std::optional<std::string>, 6> fields;
  std::int64_t maxRows = kDefaultCsvRows;  // --ticks
};

// True when argument is one of --csv's own options (a field, --ticks), with or without "=...".
bool IsCsvOption(std::string_view argument);

// Nothing when argv holds no "--csv": the window's command line. Otherwise every argument must be
// one of --csv's options, each at most once, --ticks a whole number above 0: the request, or
// after one line on standard error the exit status of a usage error (2).
std::optional<std::variant<CsvRequest, int>> ReadCsvOptions(int argc, const char* const argv[]);

}  // namespace korvane::app
