// The keys of the lab around the page's window: one key leaves the window for the lab, and the
// same key leaves the lab for the window, so that the window's own Tab order stays inside the
// window and the lab's controls are still in reach of a keyboard. Alt+L ("laboratoire"): no
// browser or screen reader takes it, and the window's rule leaves it alone (no caption has an L).
// With Ctrl or Meta (Cmd) it is the system's, as every such combination is; AltGr, which is
// Ctrl+Alt on Windows, keeps typing its letter.
//
// Inside the lab its controls have the browser's own keys (Tab walks them, arrows choose, Enter
// and Space press), and of the window's keys only Alt and a button's letter: Alt+S starts and
// stops a run from the lab too. While the window is shown enlarged for a projector, Esc leaves
// that view. Under an error box every key is the window's rule's, which keeps it on the box.
#pragma once

#include <string>

#include "keyboard.h"

namespace korvane::control {

// The key's letter, and how the page names it to a reader (aria-keyshortcuts, the lab's hint).
inline constexpr char32_t kLabKeyLetter = U'L';
inline constexpr const char* kLabKeyName = "Alt+L";

enum class LabKeyAnswer {
  kWindowRule,      // the window's key rule answers it (ActionForKey)
  kWindowLetter,    // the window's rule answers it as if the focus were on the window itself
  kBrowser,         // the browser's own use of the key, in the lab
  kToLab,           // the focus leaves the window for the lab
  kToWindow,        // the focus leaves the lab for the window
  kLeaveProjector,  // the enlarged view ends
};

// inLab: the focus is on one of the lab's controls; projecting: the window is shown enlarged.
LabKeyAnswer LabKey(const KeyPress& key, bool inLab, bool boxOpen, bool projecting);

// Where the focus goes back in the window: to the control it left from (left, "" for the window
// itself), where that can take it (a field, an enabled button), else to the window's opening
// focus, X1.
std::string FocusBackInTheWindow(std::string_view left, const KeyButtons& buttons);

}  // namespace korvane::control
