#include "window_design.h"

namespace korvane::control {

std::optional<ControlDesign> ControlNamed(std::string_view name) {
  for (const ControlDesign& control : kControls) {
    if (name == control.name)
      return control;
  }
  return std::nullopt;
}

}  // namespace korvane::control
