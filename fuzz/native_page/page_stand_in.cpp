#include "page_stand_in.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "dom_bridge.h"
#include "lab_page.h"
#include "window_design.h"

namespace korvane::fuzz {

void StandInPage::Reset() {
  const auto& controls = control::kControls;
  const std::size_t count = std::size(controls);
  values.assign(count, "");
  captions.assign(count, "");
  enabled.assign(count, true);
  lefts.assign(count, 0);
  tops.assign(count, 0);
  for (std::size_t i = 0; i < count; ++i) {
    values[i] = captions[i] = controls[i].text;
    enabled[i] = controls[i].enabled;
    lefts[i] = controls[i].left;
    tops[i] = controls[i].top;
  }
  timerOn = false;
  run.reset();
  focused = -1;
  boxesOpen = mostBoxesOpen = 0;
}

StandInPage& Page() {
  static StandInPage page;
  return page;
}

}  // namespace korvane::fuzz

namespace korvane::web {

using korvane::fuzz::Page;

std::string FieldText(int field) {
  return Page().values.at(static_cast<std::size_t>(field));
}

void SetFieldText(int field, const std::string& text) {
  Page().values.at(static_cast<std::size_t>(field)) = text;
}

void SetButtonCaption(int button, const std::string& caption) {
  Page().captions.at(static_cast<std::size_t>(button)) = caption;
}

bool HasFocus(int control) {
  return Page().focused == control;
}

void FocusWindow() {
  Page().focused = -1;
}

void SetButtonEnabled(int button, bool enabled) {
  Page().enabled.at(static_cast<std::size_t>(button)) = enabled;
}

void PlacePicture(int picture, int left, int top) {
  Page().lefts.at(static_cast<std::size_t>(picture)) = left;
  Page().tops.at(static_cast<std::size_t>(picture)) = top;
}

void SwitchTimer(bool on) {
  Page().timerOn = on;
}

int ClientWidth() {
  return Page().clientWidth;
}

int ClientHeight() {
  return Page().clientHeight;
}

// What a browser's number format writes 1.5 with, for a few languages; no language at all for a
// tag with characters no tag has.
std::optional<std::string> SeparatorOfLanguage(const std::string& language) {
  if (std::any_of(language.begin(), language.end(), [](char c) {
        return !(std::isalnum(static_cast<unsigned char>(c)) || c == '-');
      }))
    return std::nullopt;
  if (language.starts_with("fr") || language.starts_with("de"))
    return ",";
  if (language.starts_with("ar") || language.starts_with("fa"))
    return "\xD9\xAB";  // U+066B, the Arabic decimal separator
  return ".";
}

void ShowRunState(korvane::control::RunState state) {
  Page().run = state;
}

void Announce(const std::string&) {}

// The lab around the window has no stand-in: its step follows nothing here.
void LabStepFollows(korvane::control::RunControl&) {}

// The page's box: modal, and while it waits, the page's events keep coming (whileBoxOpen).
void ShowBox(const std::string&, const std::string&) {
  korvane::fuzz::StandInPage& page = Page();
  const int before = page.focused;
  page.focused = -1;  // the box's OK
  page.mostBoxesOpen = std::max(page.mostBoxesOpen, ++page.boxesOpen);
  if (page.whileBoxOpen)
    page.whileBoxOpen();
  --page.boxesOpen;
  // Back where it was, unless a button that was disabled meanwhile.
  if (before >= 0 && page.enabled.at(static_cast<std::size_t>(before)))
    page.focused = before;
}

}  // namespace korvane::web
