// The program's own options, read before the application object is built: --help, --version
// and a usage error need no display.
#pragma once

#include <optional>

namespace korvane::app {

// --help (or -h) prints the usage, --version the version, both on standard output; the first of
// them in argv decides. Returns the exit status when one was given, nothing otherwise.
std::optional<int> AnswerInformationOption(int argc, char* argv[]);

// The program takes no arguments of its own beyond those, only Qt's options (qt_options.h):
// the first argument that is neither, or a Qt option whose value is missing, is refused with one
// line on standard error; one of --csv's options (csv_options.h) without --csv is named as such.
// Returns the exit status (2) then, nothing when every argument is known.
std::optional<int> RefuseUnknownArguments(int argc, char* argv[]);

}  // namespace korvane::app
