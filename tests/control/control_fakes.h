// The run control driven in tests: the window's parts without a toolkit (plain_parts.h), a box
// that records what it shows, and the rig that holds them with the run control over them.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "error_trap.h"
#include "front_end_parts.h"
#include "plain_parts.h"
#include "run_control.h"
#include "scenario_window.h"

namespace korvane::testing {

using control::Event;

using FakeField = control::PlainField;
using FakeButton = control::PlainButton;
using FakePicture = control::PlainPicture;
using FakeTimer = control::PlainTimer;
using FakeClient = control::PlainClient;
using FakeAnnouncer = control::PlainAnnouncer;

// Records each box; whileOpen runs while it is open, as the user reads it.
class FakeBox : public control::ErrorBox {
 public:
  std::vector<std::string> texts;
  std::vector<std::string> captions;
  int mostOpenAtOnce = 0;
  std::function<void()> whileOpen;
  void Show(const std::string& caption, const std::string& text) override {
    ++open_;
    mostOpenAtOnce = std::max(mostOpenAtOnce, open_);
    captions.push_back(caption);
    texts.push_back(text);
    if (whileOpen)
      whileOpen();
    --open_;
  }

 private:
  int open_ = 0;
};

// The window's controls with their design texts and states, and the run control over them,
// sized to the design's client area under a Windows frame (711 x 234) as a window is shown.
struct ControlRig : control::WindowControls<FakeField, FakeButton, FakePicture, FakeTimer> {
  FakeClient client;
  FakeBox box;
  FakeAnnouncer announcer;
  TBouleState state;
  control::ErrorTrap trap{box, "korvane"};
  control::RunControl control{AllParts(), state, trap};

  ControlRig() : WindowControls(control::kFromDesign) { client.Resize(711, 234); }

  control::Parts AllParts() { return {{*this}, client, announcer}; }

  // The field of that name in the window ("edtX1").
  FakeField& Field(std::string_view name) {
    FakeField* found = nullptr;
    ForEachField([&](std::string_view fieldName, FakeField& field) {
      if (fieldName == name)
        found = &field;
    });
    if (!found)
      throw std::invalid_argument("no field " + std::string(name));
    return *found;
  }

  // The button of that name in the window ("btnStart"), or none.
  FakeButton* Button(std::string_view name) {
    FakeButton* found = nullptr;
    ForEachButton([&](std::string_view buttonName, FakeButton& button) {
      if (buttonName == name)
        found = &button;
    });
    return found;
  }

  RunState Run() const {
    const std::string caption = btnStart.Caption();
    return ReadRunState(control.Run(),
                        {caption, btnStart.Enabled(), btnReset.Enabled(), tmBoule.Active()});
  }
};

}  // namespace korvane::testing
