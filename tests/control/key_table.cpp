// The keys every front end plays, and how a row's key is read.
#include "key_table.h"

#include <stdexcept>

namespace korvane::testing {

namespace {

// One row per case; the columns line up better than the formatter would place them.
// clang-format off
const KeyCase kKeyCases[] = {
    // The mnemonics: Alt+letter anywhere, the letter alone outside a field, in either case,
    // only on an enabled button; "&Stop" answers S too.
    {"AltSInAFieldClicksStart", "Idle", false, "edtM2", "Alt+S", "btnStart", "edtM2"},
    {"AltSInAFieldClicksStop", "Running", false, "edtM2", "Alt+S", "btnStart", "edtM2"},
    {"AltRInAFieldClicksReset", "Paused", false, "edtM2", "Alt+R", "btnReset", "edtM2"},
    {"AltRWhileResetIsDisabledIsNotTyped", "Idle", false, "edtM2", "Alt+R", "", "edtM2"},
    {"AltROnTheWindowAfterTheEnd", "Ended", false, "", "Alt+R", "btnReset", ""},
    {"SInAFieldIsTyped", "Idle", false, "edtM2", "S", "", "edtM2", true},
    {"SOnResetClicksStartAndLeavesTheFocusOnTheWindow", "Paused", false, "btnReset", "S", "btnStart", ""},
    {"ShiftSOnStartClicksIt", "Idle", false, "btnStart", "Shift+S", "btnStart", "btnStart"},
    {"SOnStopClicksIt", "Running", false, "btnStart", "S", "btnStart", "btnStart"},
    {"ROnStartClicksReset", "Paused", false, "btnStart", "R", "btnReset", "btnStart"},
    {"SOnTheWindowClicksStop", "Running", false, "", "S", "btnStart", ""},
    {"ROnTheWindowClicksReset", "Ended", false, "", "R", "btnReset", ""},
    {"SWhileStartIsDisabled", "Ended", false, "", "S", "", ""},
    {"AnotherLetterOnAButton", "Idle", false, "btnStart", "X", "", "btnStart"},
    // A Ctrl or Meta (Cmd) combination is the system's: it clicks and moves nothing; Enter and
    // Space with Alt neither.
    {"CtrlSIsNoMnemonic", "Idle", false, "", "Ctrl+S", "", ""},
    {"CtrlSOnAButtonIsNoMnemonic", "Idle", false, "btnStart", "Ctrl+S", "", "btnStart"},
    {"MetaSIsNoMnemonic", "Idle", false, "btnStart", "Meta+S", "", "btnStart"},
    {"AltEnterOnAButton", "Idle", false, "btnStart", "Alt+Enter", "", "btnStart"},
    {"CtrlEnterOnAButton", "Idle", false, "btnStart", "Ctrl+Enter", "", "btnStart"},
    {"MetaEnterOnAButton", "Idle", false, "btnStart", "Meta+Enter", "", "btnStart"},
    {"AltSpaceOnAButton", "Idle", false, "btnStart", "Alt+Space", "", "btnStart"},
    {"CtrlSpaceOnAButton", "Idle", false, "btnStart", "Ctrl+Space", "", "btnStart"},
    {"MetaSpaceOnAButton", "Idle", false, "btnStart", "Meta+Space", "", "btnStart"},
    // Enter and Space are the focused control's: a button clicks itself, a field nothing, and
    // Esc nothing anywhere (no default or cancel button).
    {"EnterClicksTheFocusedButton", "Idle", false, "btnStart", "Enter", "btnStart", "btnStart"},
    {"SpaceClicksTheFocusedButton", "Running", false, "btnStart", "Space", "btnStart", "btnStart"},
    {"EnterInAFieldClicksNothing", "Idle", false, "edtX1", "Enter", "", "edtX1"},
    {"EnterInTheLastFieldClicksNothing", "Paused", false, "edtV2", "Enter", "", "edtV2"},
    {"KeypadEnterInAFieldClicksNothing", "Paused", false, "edtV2", "KeypadEnter", "", "edtV2"},
    {"EscapeInAFieldClicksNothing", "Paused", false, "edtV2", "Esc", "", "edtV2"},
    {"EscapeOnAButtonClicksNothing", "Idle", false, "btnStart", "Esc", "", "btnStart"},
    // Tab runs column by column, then the buttons, round both ways, skipping a disabled button;
    // from the window itself it enters at the first control, Shift+Tab at the last.
    {"TabX1ToM1", "Paused", false, "edtX1", "Tab", "", "edtM1"},
    {"TabM1ToV1", "Paused", false, "edtM1", "Tab", "", "edtV1"},
    {"TabV1ToX2", "Paused", false, "edtV1", "Tab", "", "edtX2"},
    {"TabX2ToM2", "Paused", false, "edtX2", "Tab", "", "edtM2"},
    {"TabM2ToV2", "Paused", false, "edtM2", "Tab", "", "edtV2"},
    {"TabV2ToStart", "Paused", false, "edtV2", "Tab", "", "btnStart"},
    {"TabStartToReset", "Paused", false, "btnStart", "Tab", "", "btnReset"},
    {"TabResetWrapsToX1", "Paused", false, "btnReset", "Tab", "", "edtX1"},
    {"ShiftTabX1WrapsToReset", "Paused", false, "edtX1", "Shift+Tab", "", "btnReset"},
    {"ShiftTabResetToStart", "Paused", false, "btnReset", "Shift+Tab", "", "btnStart"},
    {"ShiftTabStartToV2", "Paused", false, "btnStart", "Shift+Tab", "", "edtV2"},
    {"ShiftTabV2ToM2", "Paused", false, "edtV2", "Shift+Tab", "", "edtM2"},
    {"ShiftTabM2ToX2", "Paused", false, "edtM2", "Shift+Tab", "", "edtX2"},
    {"ShiftTabX2ToV1", "Paused", false, "edtX2", "Shift+Tab", "", "edtV1"},
    {"ShiftTabV1ToM1", "Paused", false, "edtV1", "Shift+Tab", "", "edtM1"},
    {"ShiftTabM1ToX1", "Paused", false, "edtM1", "Shift+Tab", "", "edtX1"},
    {"TabGoesColumnByColumn", "Idle", false, "edtV1", "Tab", "", "edtX2"},
    {"TabV2ToStartWhileIdle", "Idle", false, "edtV2", "Tab", "", "btnStart"},
    {"TabSkipsADisabledReset", "Idle", false, "btnStart", "Tab", "", "edtX1"},
    {"ShiftTabSkipsADisabledReset", "Idle", false, "edtX1", "Shift+Tab", "", "btnStart"},
    {"ShiftTabSkipsADisabledStart", "Ended", false, "btnReset", "Shift+Tab", "", "edtV2"},
    {"TabFromTheWindowEntersAtX1", "Ended", false, "", "Tab", "", "edtX1"},
    {"ShiftTabFromTheWindowAfterTheEndEntersAtReset", "Ended", false, "", "Shift+Tab", "", "btnReset"},
    {"ShiftTabFromTheWindowWhileIdleSkipsReset", "Idle", false, "", "Shift+Tab", "", "btnStart"},
    // Under a box no key reaches the window: Esc answers it as OK does, Tab and Shift+Tab keep
    // the focus on its OK, Enter is its OK's own.
    {"NoKeyReachesTheWindowUnderABox", "Idle", true, "", "Alt+S", "", "OK"},
    {"NoLetterReachesTheWindowUnderABox", "Idle", true, "", "R", "", "OK"},
    {"TabUnderABoxStaysOnItsButton", "Idle", true, "", "Tab", "", "OK"},
    {"ShiftTabUnderABoxStaysOnItsButton", "Idle", true, "", "Shift+Tab", "", "OK"},
    {"AltEscapeUnderABoxAnswersNothing", "Idle", true, "", "Alt+Esc", "", "OK"},
    {"EnterUnderABoxIsItsOKs", "Idle", true, "", "Enter", "", "edtX1", false, true},
    {"EscapeAnswersTheBox", "Idle", true, "", "Esc", "", "edtX1", false, true},
};
// clang-format on

}  // namespace

std::span<const KeyCase> KeyCases() {
  return kKeyCases;
}

std::string_view KeyName(std::string_view key) {
  const std::size_t plus = key.rfind('+');
  return plus == std::string_view::npos ? key : key.substr(plus + 1);
}

control::KeyPress ParseKey(std::string_view key) {
  control::KeyPress press;
  const std::string_view modifiers = key.substr(0, key.size() - KeyName(key).size());
  press.shift = modifiers.find("Shift+") != std::string_view::npos;
  press.alt = modifiers.find("Alt+") != std::string_view::npos;
  press.ctrl = modifiers.find("Ctrl+") != std::string_view::npos;
  press.meta = modifiers.find("Meta+") != std::string_view::npos;
  const std::string_view name = KeyName(key);
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
    press.key = control::Key::kLetter;
    press.letter = static_cast<char32_t>(name[0]);
  } else if (name == "Tab") {
    press.key = control::Key::kTab;
  } else if (name == "Esc") {
    press.key = control::Key::kEscape;
  } else if (name == "Enter" || name == "KeypadEnter") {
    press.key = control::Key::kEnter;
  } else if (name == "Space") {
    press.key = control::Key::kSpace;
  } else {
    throw std::invalid_argument("no key " + std::string(key));
  }
  return press;
}

}  // namespace korvane::testing
