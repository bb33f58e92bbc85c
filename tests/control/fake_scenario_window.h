// The scenario table's window over the fake front-end parts (control_fakes.h): the suites that
// play the table through them, and the window's suite that holds the real window beside them.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "control_fakes.h"
#include "decimal_separator.h"
#include "keyboard.h"
#include "scenario_window.h"
#include "shared_run_typing.h"
#include "utf8.h"

namespace korvane::testing {

class FakeWindow : public ScenarioWindow {
 public:
  FakeWindow() {
    rig_.box.whileOpen = [this] { Answer(); };
  }
  void OpenLink(const std::string& query) override {
    control::TypeSharedTexts(query, rig_.AllParts(), rig_.control);
  }
  void ClickStart() override { rig_.btnStart.Click(); }
  void ClickReset() override { rig_.btnReset.Click(); }
  void Tick(int periods) override { rig_.tmBoule.Elapse(periods); }
  void Paste(const std::string& field, const std::string& text) override {
    Field(field).Paste(text);
  }
  void Resize(int width, int height) override { rig_.client.Resize(width, height); }
  void RefuseTimers() override { rig_.tmBoule.available = false; }
  void SetSeparator(const std::string& separator) override {
    SetDecimalSeparator(DecodeUtf8(separator.c_str()));
  }
  void AnswerBoxesWithEscape() override { escape_ = true; }
  void WhileNextBoxOpen(const Step& step) override { whileOpen_.push_back(step); }
  Shown Show() override {
    return {rig_.edtX1.Text(), rig_.edtX2.Text(), rig_.edtV1.Text(),      rig_.edtV2.Text(),
            rig_.edtM1.Text(), rig_.edtM2.Text(), rig_.imgB1.Left(),      rig_.imgB2.Left(),
            rig_.imgB1.Top(),  rig_.imgB2.Top(),  rig_.client.Height(),   rig_.Run(),
            rig_.box.texts,    rig_.box.captions, rig_.box.mostOpenAtOnce};
  }
  TBouleState Balls() override { return rig_.state; }
  ControlRig& Rig() { return rig_; }

 private:
  FakeField& Field(const std::string& name) {
    FakeField* const fields[] = {&rig_.edtX1, &rig_.edtM1, &rig_.edtV1,
                                 &rig_.edtX2, &rig_.edtM2, &rig_.edtV2};
    const char* const names[] = {"X1", "M1", "V1", "X2", "M2", "V2"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
      if (name == names[i])
        return *fields[i];
    }
    throw std::invalid_argument("no field " + name);
  }
  // The user acts on the open box: the steps kept for it, then OK, or Esc as the window's key
  // rule takes it (a key that does not answer the box leaves it open: the test fails).
  void Answer() {
    for (const Step& step : whileOpen_)
      Take(*this, Step{step.verb, step.count, step.field, step.text, step.width, step.height,
                       step.separator, false});
    whileOpen_.clear();
    if (!escape_)
      return;
    control::KeyPress escape;
    escape.key = control::Key::kEscape;
    const control::KeyAction action =
        control::ActionForKey(escape, "", rig_.trap.BoxOpen(), {rig_.btnStart, rig_.btnReset});
    EXPECT_EQ(action.kind, control::KeyAction::Kind::kAnswerBox) << "Esc left the box open";
  }

  ControlRig rig_;
  bool escape_ = false;
  std::vector<Step> whileOpen_;
};

}  // namespace korvane::testing
