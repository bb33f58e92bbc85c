#include "keyboard.h"

#include <iterator>

#include "window_design.h"

namespace korvane::control {

namespace {

bool InEditField(std::string_view focused) {
  const std::optional<ControlDesign> control = ControlNamed(focused);
  return control && control->kind == ControlKind::kEdit;
}

bool Enabled(std::string_view name, const KeyButtons& buttons) {
  if (name == "btnStart")
    return buttons.btnStart.Enabled();
  if (name == "btnReset")
    return buttons.btnReset.Enabled();
  return true;
}

KeyAction NextInTabOrder(std::string_view focused, bool backwards, const KeyButtons& buttons) {
  const int count = static_cast<int>(std::size(kTabOrder));
  int at = -1;
  for (int i = 0; i < count; ++i) {
    if (focused == kTabOrder[i])
      at = i;
  }
  // From the window itself, Tab enters at the first control and Shift+Tab at the last.
  if (at < 0)
    at = backwards ? 0 : count - 1;
  const int step = backwards ? count - 1 : 1;
  for (int i = (at + step) % count; i != at; i = (i + step) % count) {
    if (Enabled(kTabOrder[i], buttons))
      return {KeyAction::Kind::kFocus, kTabOrder[i]};
  }
  return {};
}

KeyAction ClickByMnemonic(const KeyPress& key, std::string_view focused,
                          const KeyButtons& buttons) {
  if (key.ctrl || key.meta || (!key.alt && InEditField(focused)))
    return {};
  for (const auto& [name, button] :
       {std::pair<const char*, const Button*>{"btnStart", &buttons.btnStart},
        std::pair<const char*, const Button*>{"btnReset", &buttons.btnReset}}) {
    if (MnemonicOf(button->Caption()) == key.letter) {
      if (button->Enabled())
        return {KeyAction::Kind::kClick, name};
      return {};
    }
  }
  return {};
}

}  // namespace

CaptionParts SplitCaption(std::string_view caption) {
  const std::size_t at = caption.find('&');
  if (at == std::string_view::npos)
    return {std::string(caption), "", ""};
  if (at + 1 >= caption.size())
    return {std::string(caption.substr(0, at)), "", ""};
  return {std::string(caption.substr(0, at)), std::string(caption.substr(at + 1, 1)),
          std::string(caption.substr(at + 2))};
}

char32_t MnemonicOf(std::string_view caption) {
  const std::string mnemonic = SplitCaption(caption).mnemonic;
  if (mnemonic.empty())
    return 0;
  const char letter = mnemonic[0];
  if (letter >= 'a' && letter <= 'z')
    return static_cast<char32_t>(letter - 'a' + 'A');
  return static_cast<char32_t>(static_cast<unsigned char>(letter));
}

bool FocusGoesToTheWindow(bool buttonFocused, bool enabled) {
  return buttonFocused && !enabled;
}

KeyAction ActionForKey(const KeyPress& key, std::string_view focused, bool boxOpen,
                       const KeyButtons& buttons) {
  if (boxOpen) {
    if (key.alt || key.ctrl || key.meta)
      return {};
    if (key.key == Key::kEscape)
      return {KeyAction::Kind::kAnswerBox, ""};
    if (key.key == Key::kTab)  // modal: the focus never leaves the box's one button
      return {KeyAction::Kind::kFocusBoxButton, ""};
    return {};  // the box's own keys: Enter and Space on OK, and nothing outside it
  }
  switch (key.key) {
    case Key::kTab:
      if (key.alt || key.ctrl || key.meta)
        return {};
      return NextInTabOrder(focused, key.shift, buttons);
    case Key::kLetter:
      return ClickByMnemonic(key, focused, buttons);
    case Key::kEnter:
    case Key::kSpace:
      // A button would click on them whatever the modifiers.
      if (key.alt || key.ctrl || key.meta)
        return {KeyAction::Kind::kIgnore, ""};
      return {};
    default:
      return {};
  }
}

}  // namespace korvane::control
