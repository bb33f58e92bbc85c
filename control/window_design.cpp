#include "window_design.h"

#include <iterator>

namespace korvane::control {

int ControlIndex(std::string_view name) {
  for (int i = 0; i < static_cast<int>(std::size(kControls)); ++i) {
    if (name == kControls[i].name)
      return i;
  }
  return -1;
}

std::optional<ControlDesign> ControlNamed(std::string_view name) {
  const int index = ControlIndex(name);
  if (index < 0)
    return std::nullopt;
  return kControls[index];
}

}  // namespace korvane::control
