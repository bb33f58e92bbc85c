#include "headless_run.h"

#include <string_view>

#include "error_trap.h"
#include "plain_parts.h"
#include "run_control.h"
#include "run_recorder.h"
#include "window_design.h"

namespace korvane::control {

namespace {

std::string DesignText(std::string_view name) {
  return ControlNamed(name)->text;
}

// Keeps the first box's text; the trap shows one box at a time and the run stops at the first.
class FirstBox : public ErrorBox {
 public:
  bool opened = false;
  std::string text;
  void Show(const std::string&, const std::string& boxText) override {
    if (!opened)
      text = boxText;
    opened = true;
  }
};

// No reader listens to a run without a window.
class NoAnnouncer : public Announcer {
 public:
  void Announce(const std::string&) override {}
};

using PlainControls = WindowControls<PlainField, PlainButton, PlainPicture, PlainTimer>;

// The window's parts as the run control leaves them once the window is open: created, then shown
// at the design's client size (the page's, which draws no frame).
struct HeadlessWindow : PlainControls {
  PlainClient client;
  FirstBox box;
  NoAnnouncer announcer;
  TBouleState state;
  ErrorTrap trap{box, "korvane"};
  RunControl control{Parts{{*this}, client, announcer}, state, trap};

  HeadlessWindow() : PlainControls(kFromDesign) {
    client.Resize(kWindow.outerWidth, kWindow.outerHeight);
  }

  // Field after field in the tab order, each text pasted over the whole field: a position's
  // change event places the pictures, box and all, even when the text stays the same.
  void Type(const RunTexts& texts) {
    const std::string* const typed[] = {&texts.x1, &texts.m1, &texts.v1,
                                        &texts.x2, &texts.m2, &texts.v2};
    PlainField* const fields[] = {&edtX1, &edtM1, &edtV1, &edtX2, &edtM2, &edtV2};
    for (int i = 0; i < 6 && !box.opened; ++i)
      fields[i]->Paste(*typed[i]);
  }
};

}  // namespace

RunTexts DesignTexts() {
  return {DesignText("edtX1"), DesignText("edtM1"), DesignText("edtV1"),
          DesignText("edtX2"), DesignText("edtM2"), DesignText("edtV2")};
}

HeadlessResult PlayRun(const RunTexts& texts, std::int64_t maxRows,
                       const std::function<void(const RunRow&)>& row) {
  HeadlessWindow window;
  HeadlessResult result;
  // A tick's row comes once the tick has placed both pictures, after every box it shows: a tick
  // that showed one gives no row, and the run stops there.
  const RunRecorder recorder(window.control, RunControls(window), window.state,
                             [&](const RunRow& r) {
                               if (window.box.opened || result.rows >= maxRows)
                                 return;
                               row(r);
                               ++result.rows;
                             });
  window.Type(texts);
  if (!window.box.opened)
    window.btnStart.Click();
  while (!window.box.opened && window.control.Run() == RunState::kRunning && result.rows < maxRows)
    window.tmBoule.Elapse();
  if (window.box.opened) {
    result.outcome = RunOutcome::kFailed;
    result.message = window.box.text;
  } else if (window.control.Run() == RunState::kEnded) {
    result.outcome = RunOutcome::kEnded;
  } else {
    result.outcome = RunOutcome::kCutShort;
  }
  return result;
}

}  // namespace korvane::control
