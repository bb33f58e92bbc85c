// Front-end parts without a toolkit: each keeps its state in plain members and fires its events
// the way a real front end must. The page's markup program runs the run control over them at
// build time, and the tests drive it through them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "front_end_parts.h"
#include "window_design.h"

namespace korvane::control {

class PlainField : public TextField {
 public:
  explicit PlainField(std::string text) : text_(std::move(text)) {}
  explicit PlainField(const ControlDesign& design) : PlainField(design.text) {}
  std::string Text() const override { return text_; }
  void CopyTextTo(std::string& out) const override { out = text_; }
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

class PlainButton : public Button {
 public:
  PlainButton(std::string caption, bool enabled)
      : caption_(std::move(caption)), enabled_(enabled) {}
  explicit PlainButton(const ControlDesign& design) : PlainButton(design.text, design.enabled) {}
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

class PlainPicture : public Picture {
 public:
  explicit PlainPicture(const ControlDesign& design)
      : left_(design.left), top_(design.top), width_(design.width), height_(design.height) {}
  int Left() const override { return left_; }
  int Top() const override { return top_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetLeft(int left) override { left_ = left; }
  void SetTop(int top) override { top_ = top; }

 private:
  int left_, top_, width_, height_;
};

class PlainTimer : public Timer {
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

// At the design's whole window size until it is resized.
class PlainClient : public Client {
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
  int width_ = kWindow.outerWidth, height_ = kWindow.outerHeight;
  Event resized_;
};

// Records each announcement.
class PlainAnnouncer : public Announcer {
 public:
  std::vector<std::string> texts;
  void Announce(const std::string& text) override { texts.push_back(text); }
};

}  // namespace korvane::control
