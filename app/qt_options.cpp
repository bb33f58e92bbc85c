#include "qt_options.h"

#include <iterator>

namespace korvane::app {

namespace {

struct QtOption {
  std::string_view name;  // without its leading dash
  bool takesValue;
  bool valueAfterEquals;  // "-style=Fusion" as well as "-style Fusion"
};

constexpr QtOption kQtOptions[] = {
    // QGuiApplication
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qmljsdebugger", true, true},
    {"qwindowgeometry", true, false},
    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},
    {"reverse", false, false},
    {"session", true, false},
    // QApplication
    {"style", true, true},
    {"stylesheet", true, true},
    {"widgetcount", false, false},
    // X11
    {"display", true, false},
    {"geometry", true, false},
    {"nograb", false, false},
    {"dograb", false, false},
    {"sync", false, false},
};

}  // namespace

int QtOptionLength(int argc, const char* const argv[], int at) {
  std::string_view argument = argv[at];
  if (argument.size() < 2 || argument[0] != '-')
    return 0;
  argument.remove_prefix(argument[1] == '-' ? 2 : 1);
  for (const QtOption& option : kQtOptions) {
    if (argument == option.name) {
      if (!option.takesValue)
        return 1;
      return at + 1 < argc ? 2 : -1;
    }
    if (option.valueAfterEquals && argument.size() > option.name.size() &&
        argument.substr(0, option.name.size()) == option.name &&
        argument[option.name.size()] == '=')
      return 1;
  }
  return 0;
}

}  // namespace korvane::app
