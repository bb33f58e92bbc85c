#include "csv_options.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace korvane::app {

namespace {

constexpr int kUsageError = 2;
constexpr std::string_view kCsv = "--csv";
constexpr std::string_view kTicks = "--ticks";

// The option's name: the argument up to its "=".
std::string_view NameOf(std::string_view argument) {
  return argument.substr(0, argument.find('='));
}

// One line, as the window's command line refuses an argument.
int Refuse(const std::string& what) {
  const std::string line = "korvane: " + what + " (korvane --help lists the options)\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  return kUsageError;
}

std::string Quoted(std::string_view text) {
  std::string quoted(1, '\'');
  quoted += text;
  quoted += '\'';
  return quoted;
}

// Digits only, no sign or spaces, at least 1, and within 64 bits.
std::optional<std::int64_t> RowCount(std::string_view text) {
  std::int64_t n = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, n);
  if (text.empty() || text.front() == '-' || error != std::errc() || at != end || n < 1)
    return std::nullopt;
  return n;
}

}  // namespace

bool IsCsvOption(std::string_view argument) {
  const std::string_view name = NameOf(argument);
  return name == kTicks || std::find(kCsvFieldOptions.begin(), kCsvFieldOptions.end(), name) !=
                               kCsvFieldOptions.end();
}

std::optional<std::variant<CsvRequest, int>> ReadCsvOptions(int argc, const char* const argv[]) {
  if (std::find(argv + 1, argv + argc, kCsv) == argv + argc)
    return std::nullopt;
  CsvRequest request;
  bool csvSeen = false, ticksSeen = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const std::string_view name = NameOf(argument);
    if (argument == kCsv) {
      if (csvSeen)
        return Refuse("option " + Quoted(name) + " given twice");
      csvSeen = true;
      continue;
    }
    if (!IsCsvOption(argument))
      return Refuse("unknown argument " + Quoted(argument));
    // The value after "=", or else the next argument whatever it holds: a text may begin with
    // "-" ("--v2 -0,03"), as a value does in Qt's own "-style Fusion".
    std::string_view value;
    if (name.size() < argument.size()) {
      value = argument.substr(name.size() + 1);
    } else if (i + 1 < argc) {
      value = argv[++i];
    } else {
      return Refuse("option " + Quoted(name) + " needs a value");
    }
    if (name == kTicks) {
      if (ticksSeen)
        return Refuse("option " + Quoted(name) + " given twice");
      ticksSeen = true;
      const std::optional<std::int64_t> rows = RowCount(value);
      if (!rows)
        return Refuse("option " + Quoted(name) + " needs a whole number above 0, not " +
                      Quoted(value));
      request.maxRows = *rows;
      continue;
    }
    const auto field =
        static_cast<std::size_t>(std::find(kCsvFieldOptions.begin(), kCsvFieldOptions.end(), name) -
                                 kCsvFieldOptions.begin());
    if (request.fields[field])
      return Refuse("option " + Quoted(name) + " given twice");
    request.fields[field] = std::string(value);
  }
  return request;
}

}  // namespace korvane::app
