// Front-end parts without a toolkit, for driving the run control in tests: each keeps its state
// in plain members and fires its events the way a real front end must.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "error_trap.h"
#include "front_end_parts.h"
#include "run_control.h"
#include "scenario_window.h"

namespace korvane::testing {

using control::Event;

class FakeField : public control::TextField {
 public:
  explicit FakeField(std::string text) : text_(std::move(text)) {}
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override {
    if (text == text_)
      return;  // no change, no event
    text_ = text;
    if (changed_)
      changed_();
  }
  void OnChange(Event event) override { changed_ = std::move(event); }
  // The user replaces the whole text in one step (a paste over a selection): an edit even when
  // the text stays the same, as in the real fields.
  void Paste(const std::string& text) {
    if (text == text_ && changed_)
      changed_();
    SetText(text);
  }

 private:
  std::string text_;
  Event changed_;
};

class FakeButton : public control::Button {
 public:
  FakeButton(std::string caption, bool enabled) : caption_(std::move(caption)), enabled_(enabled) {}
  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  void OnClick(Event event) override { clicked_ = std::move(event); }
  void Click() {
    if (enabled_ && clicked_)
      clicked_();
  }

 private:
  std::string caption_;
  bool enabled_;
  Event clicked_;
};

class FakePicture : public control::Picture {
 public:
  FakePicture(int left, int top) : left_(left), top_(top) {}
  int Left() const override { return left_; }
  int Top() const override { return top_; }
  int Width() const override { return 100; }
  int Height() const override { return 100; }
  void SetLeft(int left) override { left_ = left; }
  void SetTop(int top) override { top_ = top; }

 private:
  int left_, top_;
};

class FakeTimer : public control::Timer {
 public:
  bool available = true;  // false: the system has no timer to give
  bool Start() override {
    active_ = available;
    return available;
  }
  void Stop() override { active_ = false; }
  bool Active() const override { return active_; }
  void OnTick(Event event) override { tick_ = std::move(event); }
  // One period: a tick only while the timer is on, as a real timer gives.
  void Elapse(int periods = 1) {
    for (int i = 0; i < periods; ++i) {
      if (active_)
        tick_();
    }
  }

 private:
  bool active_ = false;
  Event tick_;
};

class FakeClient : public control::Client {
 public:
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void OnResize(Event event) override { resized_ = std::move(event); }
  void Resize(int width, int height) {
    width_ = width;
    height_ = height;
    resized_();
  }

 private:
  int width_ = 719, height_ = 268;
  Event resized_;
};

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

// Records each announcement.
class FakeAnnouncer : public control::Announcer {
 public:
  std::vector<std::string> texts;
  void Announce(const std::string& text) override { texts.push_back(text); }
};

// The window's controls with their design texts and states, and the run control over them,
// sized to the design's client area under a Windows frame (711 x 234) as a window is shown.
struct ControlRig {
  FakeField edtX1{"1"}, edtM1{"5"}, edtV1{"0,1"}, edtV2{"-0,03"}, edtX2{"5"}, edtM2{"8"};
  FakeButton btnStart{"&Start", true}, btnReset{"&Reset", false};
  FakePicture imgB1{0, 136}, imgB2{120, 136};
  FakeTimer tmBoule;
  FakeClient client;
  FakeBox box;
  FakeAnnouncer announcer;
  TBouleState state;
  control::ErrorTrap trap{box, "korvane"};
  control::RunControl control{AllParts(), state, trap};

  ControlRig() { client.Resize(711, 234); }

  control::Parts AllParts() {
    return {edtX1,    edtM1, edtV1, edtV2,   edtX2,  edtM2,    btnStart,
            btnReset, imgB1, imgB2, tmBoule, client, announcer};
  }

  RunState Run() const {
    const std::string caption = btnStart.Caption();
    return ReadRunState(control.Run(),
                        {caption, btnStart.Enabled(), btnReset.Enabled(), tmBoule.Active()});
  }
};

}  // namespace korvane::testing
