/*
 * Keeps the lab's one-tick button in step with the run control and answers the lab script's calls
 * on speed, scale and link. Run events and state changes all end in ShowStep, which writes to the
 * page only once the lab is open and a control is followed. Texts for the script are not returned:
 * Give leaves them in korvaneLab.received.
 */
#include "lab_page.h"

#include <emscripten.h>

#include <string>
#include <vector>

#include "dom_bridge.h"
#include "lab_address.h"
#include "lab_speed.h"
#include "page_parts.h"
#include "projector_scale.h"
#include "run_link.h"
#include "run_observer.h"
#include "shared_run.h"
#include "window_design.h"

namespace {

// clang-format off
EM_JS(void, js_show_lab_step, (int enabled), {
  window.korvaneLab.showStep(enabled !== 0);
});
EM_JS(void, js_lab_text, (const char* text, int size), {
  window.korvaneLab.received = window.korvaneLab.text(HEAPU8.subarray(text, text + size));
});
EM_JS(void, js_set_timer_period, (int ms), {
  Module.korvanePage.setTimerPeriod(ms);
});
// clang-format on

bool labOpen = false;
const korvane::control::RunControl* followed = nullptr;

// Starting at -1, which is neither 0 nor 1, makes the first ShowStep that gets through write;
// after that, a run of ticks all giving 0 writes nothing more.
int stepShown = -1;  // as the page shows it: a tick writes into the page only when it changes

void ShowStep() {
  if (!labOpen || !followed)
    return;
  const int offered = followed->CanTickOnce() ? 1 : 0;
  if (offered != stepShown)
    js_show_lab_step(offered);
  stepShown = offered;
}

// A Start, a tick or a Reset, which may change whether the run can tick once while its state
// stays as it was (a Reset of a paused run).
struct StepFollower final : korvane::control::RunObserver {
  void RunStarted(bool) override { ShowStep(); }
  void TickCompleted(bool) override { ShowStep(); }
  void RunReset() override { ShowStep(); }
};
StepFollower follower;

// The script is handed a view of the string's own bytes, valid only during the call, so a
// temporary will do.
void Give(const std::string& text) {
  js_lab_text(text.data(), static_cast<int>(text.size()));
}

}  // namespace

namespace korvane::web {

void LabStepFollows(korvane::control::RunControl& control) {
  followed = &control;
  control.AddObserver(follower);
}

// The state passed in is ignored, since ShowStep asks CanTickOnce itself.
void ShowLabRun(korvane::control::RunState) {
  ShowStep();
}

}  // namespace korvane::web

extern "C" {

EMSCRIPTEN_KEEPALIVE int korvane_lab_open(const char* query, int size) {
  labOpen = korvane::control::LabShown({query, static_cast<std::size_t>(size)});
  // Events before the opening were dropped by ShowStep, so the button is brought up to date here.
  ShowStep();
  return labOpen ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void korvane_lab_speed(int speed) {
  js_set_timer_period(korvane::control::TimerPeriod(speed));
  korvane::web::Announce(korvane::control::SpeedAnnouncement(speed));
}

EMSCRIPTEN_KEEPALIVE int korvane_projector_scale(int screenWidth, int screenHeight, int clientWidth,
                                                 int clientHeight) {
  return korvane::control::ProjectorScale(screenWidth, screenHeight, clientWidth, clientHeight);
}

EMSCRIPTEN_KEEPALIVE void korvane_run_link(const char* query, int size) {
  std::vector<korvane::control::SharedText> texts;
  for (const korvane::control::SharedParameter& p : korvane::control::kSharedParameters) {
    // A parameter whose field is not found is left out of the link.
    if (const korvane::web::PageField* field =
            korvane::web::PageField::At(korvane::control::ControlIndex(p.field)))
      texts.push_back({p.field, field->Text()});
  }
  Give(korvane::control::RunQuery(texts, {query, static_cast<std::size_t>(size)}));
}

// The copied text is both announced and given; the text for copying by hand is only given.
EMSCRIPTEN_KEEPALIVE void korvane_link_given(int copied) {
  if (copied)
    korvane::web::Announce(korvane::control::kLinkCopied);
  Give(copied ? korvane::control::kLinkCopied : korvane::control::kLinkToCopy);
}

}  // extern "C"
