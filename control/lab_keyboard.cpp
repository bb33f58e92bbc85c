#include "lab_keyboard.h"

#include "window_design.h"

namespace korvane::control {

namespace {

bool System(const KeyPress& key) {
  return key.ctrl || key.meta;
}

}  // namespace

LabKeyAnswer LabKey(const KeyPress& key, bool inLab, bool boxOpen, bool projecting) {
  if (boxOpen)
    return LabKeyAnswer::kWindowRule;
  if (key.key == Key::kLetter && key.letter == kLabKeyLetter && key.alt && !System(key))
    return inLab ? LabKeyAnswer::kToWindow : LabKeyAnswer::kToLab;
  if (projecting && key.key == Key::kEscape && !key.alt && !System(key) && !key.shift)
    return LabKeyAnswer::kLeaveProjector;
  if (!inLab)
    return LabKeyAnswer::kWindowRule;
  if (key.key == Key::kLetter && key.alt && !System(key))
    return LabKeyAnswer::kWindowLetter;
  return LabKeyAnswer::kBrowser;
}

std::string FocusBackInTheWindow(std::string_view left, const KeyButtons& buttons) {
  const std::optional<ControlDesign> control = ControlNamed(left);
  if (control && control->kind == ControlKind::kEdit)
    return std::string(left);
  if ((left == "btnStart" && buttons.btnStart.Enabled()) ||
      (left == "btnReset" && buttons.btnReset.Enabled()))
    return std::string(left);
  return kOpeningFocus;
}

}  // namespace korvane::control
