// The program's own options, read around the construction of the application object: --help
// and --version before it (they need no display), and after it, whatever Qt did not take.
#pragma once

#include <optional>

namespace app {

// --help (or -h) prints the usage, --version the version, both on standard output; the first of
// them in argv decides. Returns the exit status when one was given, nothing otherwise.
std::optional<int> AnswerInformationOption(int argc, char* argv[]);

// What is left in argv once QApplication has taken Qt's own options (-platform, -style, ...):
// the program takes no arguments, so anything left is refused with one line on standard error.
// Returns the exit status (2) when an argument is left, nothing otherwise.
std::optional<int> RefuseLeftoverArguments(int argc, char* argv[]);

}  // namespace app
