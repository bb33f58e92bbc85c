#include "command_line.h"

#include <cstdio>
#include <string_view>

#include "csv_options.h"
#include "qt_options.h"

namespace korvane::app {

namespace {

constexpr int kUsageError = 2;

// The separator rule as ui/locale_separator.cpp applies it.
constexpr std::string_view kUsage =
    "Usage: korvane [--help | --version] [Qt options]\n"
    "       korvane --csv [--x1=TEXT] [--m1=TEXT] [--v1=TEXT] [--x2=TEXT] [--m2=TEXT]\n"
    "                     [--v2=TEXT] [--ticks=N]\n"
    "Animates the perfectly elastic head-on impact of two balls in one window.\n"
    "\n"
    "  -h, --help  print this help and exit\n"
    "  --version   print the version and exit\n"
    "  --csv       write the run's record, one line per tick from tick 0, to standard\n"
    "              output, without a display: tick;t;X1;X2;V1;V2;choc;p;Ec, the fields\n"
    "              separated by ',' instead where the decimal separator is a point\n"
    "  --x1=TEXT ... --v2=TEXT  the fields' texts, read as the window reads them\n"
    "              (also --x1 TEXT); a field not given has the window's opening text\n"
    "  --ticks=N   at most N rows, for a run that does not end by itself (100000)\n"
    "Qt's own options, such as -platform, -display, -geometry or -style, are accepted.\n"
    "\n"
    "Decimal separator: a comma, unless LC_ALL or LC_NUMERIC names a locale\n"
    "(LC_ALL first); then that locale's: a point for C and POSIX, the C library's\n"
    "separator where the locale is installed, Qt's otherwise. LANG does not change it.\n"
    "Window system: QT_QPA_PLATFORM or -platform (xcb, wayland, offscreen, ...).\n"
    "\n"
    "Exit status: 0 once the window is closed or the record written, 1 when no display\n"
    "can be opened or the run cannot be read or carried out (the window's message on\n"
    "standard error), 2 for an argument the program does not know or a Qt option\n"
    "without its value.\n";

}  // namespace

std::optional<int> AnswerInformationOption(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
      return 0;
    }
    if (argument == "--version") {
      std::puts("korvane " KORVANE_VERSION);
      return 0;
    }
  }
  return std::nullopt;
}

std::optional<int> RefuseUnknownArguments(int argc, char* argv[]) {
  for (int i = 1; i < argc;) {
    const int length = QtOptionLength(argc, argv, i);
    if (length > 0) {
      i += length;
      continue;
    }
    if (length < 0)
      std::fprintf(stderr,
                   "korvane: option '%s' needs a value (korvane --help lists the options)\n",
                   argv[i]);
    else if (const std::string_view name =
                 std::string_view(argv[i]).substr(0, std::string_view(argv[i]).find('='));
             IsCsvOption(name))
      std::fprintf(stderr,
                   "korvane: option '%.*s' works only with --csv (korvane --help lists the "
                   "options)\n",
                   static_cast<int>(name.size()), name.data());
    else
      std::fprintf(stderr, "korvane: unknown argument '%s' (korvane --help lists the options)\n",
                   argv[i]);
    return kUsageError;
  }
  return std::nullopt;
}

}  // namespace korvane::app
