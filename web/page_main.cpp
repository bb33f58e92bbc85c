// The page's window: its controls as front-end parts, the run control over them, and the entry
// points the page's JavaScript calls for each event. Each control is named by its index in the
// window's design table, as the page's markup numbers its elements. An entry point may wait in an
// error box (Asyncify suspends the C++ stack until OK); the page goes on sending events
// meanwhile, and the run control decides what each one does while the box is open.
#include <emscripten.h>

#include <memory>
#include <optional>
#include <string>

#include "address_query.h"
#include "application_title.h"
#include "decimal_separator.h"
#include "dom_bridge.h"
#include "keyboard.h"
#include "lab_keyboard.h"
#include "lab_page.h"
#include "page_exports.h"
#include "page_key_codes.h"
#include "page_lab.h"
#include "page_parts.h"
#include "page_plot.h"
#include "run_control.h"
#include "shared_run_typing.h"
#include "utf8.h"
#include "window_design.h"
#include "window_parts.h"

namespace {

using korvane::control::ControlIndex;

using PageControls =
    korvane::control::WindowControls<korvane::web::PageField, korvane::web::PageButton,
                                     korvane::web::PagePicture, korvane::web::PageTimer>;

struct PageWindow : PageControls {
  explicit PageWindow(const char* programName)
      : PageControls(korvane::control::kFromDesign),
        trap(box, korvane::control::TitleFromProgramPath(programName)) {}
  PageWindow(const PageWindow&) = delete;
  PageWindow& operator=(const PageWindow&) = delete;
  // The plot follows this window's run control and record: it lets go of them first.
  ~PageWindow() { korvane::web::StopFollowingPlot(); }

  // Connects the handlers and runs FormCreate, then shows the window at the page's size.
  void Open() {
    control.emplace(Parts(), state, trap);
    control->OnRunChange(korvane::web::ShowRunState);
    lab.emplace(*control, korvane::control::RunControls(*this), state);
    korvane::web::FollowPlot(*control, lab->Recorder());
    client.Resized(korvane::web::ClientWidth(), korvane::web::ClientHeight());
    korvane::web::LabStepFollows(*control);
  }

  korvane::control::Parts Parts() { return {{*this}, client, announcer}; }

  korvane::web::PageClient client;
  korvane::web::PageErrorBox box;
  korvane::web::PageAnnouncer announcer;
  korvane::TBouleState state;
  korvane::control::ErrorTrap trap;
  std::optional<korvane::control::RunControl> control;  // connects to all of the above
  std::optional<korvane::web::PageLab> lab;             // follows the run control
};

std::unique_ptr<PageWindow> window;

korvane::control::KeyPress PressOf(int key, int letter, int alt, int ctrl, int meta, int shift) {
  korvane::control::KeyPress press;
  press.key = korvane::web::KeyOfCode(key);
  press.letter = static_cast<char32_t>(letter);
  press.alt = alt != 0;
  press.ctrl = ctrl != 0;
  press.meta = meta != 0;
  press.shift = shift != 0;
  return press;
}

// The name of the control the page numbers so; empty for the window itself (-1).
std::string NameOf(int focused) {
  const int count = static_cast<int>(std::size(korvane::control::kControls));
  return focused >= 0 && focused < count ? korvane::control::kControls[focused].name
                                         : std::string();
}

}  // namespace

extern "C" {

// The window is created from the controls in the page and shown; then it takes the texts the
// page's address gives (query) as a user would type them, which may show a box. Returns the index
// of the control that takes the focus, its text selected.
EMSCRIPTEN_KEEPALIVE int korvane_open(const char* programName, const char* query) {
  const std::string address = query;  // copied before anything can suspend
  window = std::make_unique<PageWindow>(programName);
  window->Open();
  korvane::control::TypeSharedTexts(address, window->Parts(), *window->control);
  return ControlIndex(korvane::control::kOpeningFocus);
}

// Reads the decimal separator again, as the page opens and whenever the browser announces a
// change of language: that of the language the address names (query), or of French where it
// names none, or names what the browser finds to be no language.
EMSCRIPTEN_KEEPALIVE void korvane_read_separator(const char* query, int size) {
  std::optional<std::string> separator = korvane::web::SeparatorOfLanguage(
      korvane::control::NumberLanguage({query, static_cast<std::size_t>(size)}));
  if (!separator)
    separator = korvane::web::SeparatorOfLanguage(korvane::control::kDesignLanguage);
  korvane::SetDecimalSeparator(korvane::DecodeUtf8(separator.value_or(".").c_str()));
}

// The user changed a field's text (typing, pasting, deleting): size bytes, a NUL among them kept.
EMSCRIPTEN_KEEPALIVE void korvane_field_changed(int field, const char* text, int size) {
  if (korvane::web::PageField* f = korvane::web::PageField::At(field))
    f->Typed({text, static_cast<std::size_t>(size)});
}

EMSCRIPTEN_KEEPALIVE void korvane_button_clicked(int button) {
  if (korvane::web::PageButton* b = korvane::web::PageButton::At(button))
    b->Clicked();
}

EMSCRIPTEN_KEEPALIVE void korvane_tick() {
  window->tmBoule.Ticked();
}

// The client area has this size now (also when the page is first laid out).
EMSCRIPTEN_KEEPALIVE void korvane_resized(int width, int height) {
  window->client.Resized(width, height);
}

// A key, before the browser takes it, by its code (page_key_codes.h; a letter with its upper-case
// code in letter); focused is the index of the control that has the focus, or -1 for the page
// itself. The answer is the action the page is to take, encoded as page_key_codes.h says.
EMSCRIPTEN_KEEPALIVE int korvane_key(int key, int letter, int alt, int ctrl, int meta, int shift,
                                     int focused) {
  return korvane::web::EncodedAction(korvane::control::ActionForKey(
      PressOf(key, letter, alt, ctrl, meta, shift), NameOf(focused), window->trap.BoxOpen(),
      korvane::control::KeyButtonsOf(*window)));
}

// The lab's "one tick": the tick the timer would have delivered next, to a paused run.
EMSCRIPTEN_KEEPALIVE void korvane_one_tick() {
  window->control->OneTick();
}

// A key on a page that shows the lab around the window (lab_keyboard.h), as korvane_key, with
// inLab where the focus is on one of the lab's controls and projecting while the window is shown
// enlarged. The lab's own actions are answered as page_key_codes.h says; back in the window, the
// focus goes to the control it left from.
EMSCRIPTEN_KEEPALIVE int korvane_lab_key(int key, int letter, int alt, int ctrl, int meta,
                                         int shift, int focused, int inLab, int projecting) {
  using korvane::control::LabKeyAnswer;
  static std::string leftFrom;
  const korvane::control::KeyPress press = PressOf(key, letter, alt, ctrl, meta, shift);
  const korvane::control::KeyButtons buttons = korvane::control::KeyButtonsOf(*window);
  switch (korvane::control::LabKey(press, inLab != 0, window->trap.BoxOpen(), projecting != 0)) {
    case LabKeyAnswer::kToLab:
      leftFrom = NameOf(focused);
      return korvane::web::EncodedLabAction(LabKeyAnswer::kToLab);
    case LabKeyAnswer::kToWindow:
      return korvane::web::EncodedAction(
          {korvane::control::KeyAction::Kind::kFocus,
           korvane::control::FocusBackInTheWindow(leftFrom, buttons)});
    case LabKeyAnswer::kLeaveProjector:
      return korvane::web::EncodedLabAction(LabKeyAnswer::kLeaveProjector);
    case LabKeyAnswer::kBrowser:
      return -1;
    case LabKeyAnswer::kWindowLetter:
      return korvane_key(key, letter, alt, ctrl, meta, shift, -1);
    case LabKeyAnswer::kWindowRule:
      break;
  }
  return korvane_key(key, letter, alt, ctrl, meta, shift, focused);
}

}  // extern "C"
