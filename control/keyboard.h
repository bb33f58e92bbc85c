// What a key does in the window, decided once for both front ends: a button's mnemonic (the
// letter after "&" in its caption) clicks it with Alt anywhere, and alone where the focus is not
// in an edit field (a letter there is typed); only an enabled button answers. Tab and Shift+Tab
// move the focus along the tab order, wrapping around and skipping a disabled button. Enter and
// Space are the focused control's: a button clicks itself. Neither button is a default or cancel
// button, so Enter in a field and Esc do nothing. A combination with Ctrl or Meta (Cmd) belongs
// to the system and the desktop: it clicks nothing and moves nothing, and with Alt neither do
// Tab, Enter and Space (Alt+Space is the window menu's). While an error box is open the window
// takes no keys: Esc, like OK, answers the box, and Tab and Shift+Tab stay in the box, whose one
// button, OK, keeps the focus.
//
// Each front end asks here for every key it is given, before its toolkit or browser acts on it.
#pragma once

#include <string>
#include <string_view>

#include "front_end_parts.h"
#include "window_parts.h"

namespace korvane::control {

enum class Key { kLetter, kTab, kEscape, kEnter, kSpace, kOther };

struct KeyPress {
  Key key = Key::kOther;
  char32_t letter = 0;  // for kLetter: the letter's upper-case form, 'A' to 'Z'
  bool alt = false, ctrl = false, meta = false, shift = false;
};

struct KeyAction {
  enum class Kind { kNone, kClick, kFocus, kAnswerBox, kFocusBoxButton, kIgnore };
  // kNone: the key is the front end's (typed, a button's own click, the system's shortcut);
  // kIgnore: it does nothing, and the front end keeps its controls from using it.
  Kind kind = Kind::kNone;
  std::string control;  // the button to click, or the control to focus
};

// The buttons as the key sees them, by their names in the window.
struct KeyButtons {
  const Button& btnStart;
  const Button& btnReset;
};

// The buttons of a front end's parts (window_parts.h), whichever kind of button it has.
template <typename Field, typename Btn, typename Picture, typename Timer>
KeyButtons KeyButtonsOf(const WindowControls<Field, Btn, Picture, Timer>& parts) {
  return {parts.btnStart, parts.btnReset};
}

// A caption as it is shown: the text before its mnemonic, the mnemonic (underlined) and the text
// after it ("&Start" -> "", "S", "tart"). Without a letter after an "&", all the rest is before.
struct CaptionParts {
  std::string before, mnemonic, after;
};
CaptionParts SplitCaption(std::string_view caption);

// The mnemonic letter of a caption, in upper case ("&Start" -> 'S'); 0 when there is none.
char32_t MnemonicOf(std::string_view caption);

// Whether a button that is enabled or disabled takes the focus away with it: a focused button
// that is disabled hands it to the window itself, where the letters still work (a toolkit would
// pass it on to the next control, a browser to nothing).
bool FocusGoesToTheWindow(bool buttonFocused, bool enabled);

// focused: the name of the control that has the focus, or empty for the window itself.
KeyAction ActionForKey(const KeyPress& key, std::string_view focused, bool boxOpen,
                       const KeyButtons& buttons);

}  // namespace korvane::control
