// The page's controls as the run control's front-end parts. Each keeps what the page shows
// (text, caption, enabled flag, picture place) and writes a change into the page only when there
// is one: a tick then costs two field writes and at most two picture moves in the page.
#pragma once

#include <string>

#include "front_end_parts.h"
#include "window_design.h"

namespace korvane::web {

using korvane::control::ControlDesign;
using korvane::control::Event;

class PageField : public korvane::control::TextField {
 public:
  explicit PageField(const ControlDesign& design);  // takes the text the page shows
  ~PageField();
  PageField(const PageField&) = delete;
  PageField& operator=(const PageField&) = delete;
  // The field whose element the page numbers so; nothing for a number no field has.
  static PageField* At(int index);
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override;
  void OnChange(Event event) override { changed_ = std::move(event); }
  // The user changed the text to this (the page's input event).
  void Typed(std::string text);
  int Index() const { return index_; }

 private:
  void Changed() const;

  int index_;
  std::string text_;
  Event changed_;
};

class PageButton : public korvane::control::Button {
 public:
  explicit PageButton(const ControlDesign& design);
  ~PageButton();
  PageButton(const PageButton&) = delete;
  PageButton& operator=(const PageButton&) = delete;
  // The button whose element the page numbers so; nothing for a number no button has.
  static PageButton* At(int index);
  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override;
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;
  void OnClick(Event event) override { clicked_ = std::move(event); }
  void Clicked() const;  // the page's click: a disabled button gives none
  int Index() const { return index_; }

 private:
  int index_;
  std::string caption_;
  bool enabled_;
  Event clicked_;
};

class PagePicture : public korvane::control::Picture {
 public:
  explicit PagePicture(const ControlDesign& design);
  int Left() const override { return left_; }
  int Top() const override { return top_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetLeft(int left) override;
  void SetTop(int top) override;

 private:
  void Show();

  int index_, left_, top_, width_, height_;
  int shownLeft_, shownTop_;
};

class PageTimer : public korvane::control::Timer {
 public:
  bool Start() override;  // the page's interval timer never runs out
  void Stop() override;
  bool Active() const override { return active_; }
  void OnTick(Event event) override { tick_ = std::move(event); }
  void Ticked() const;

 private:
  bool active_ = false;
  Event tick_;
};

// The client area's size as the page last reported it: reading it from the page on every tick
// would force a layout of the whole page each time.
class PageClient : public korvane::control::Client {
 public:
  PageClient();  // takes the size the page has
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void OnResize(Event event) override { resized_ = std::move(event); }
  void Resized(int width, int height);

 private:
  int width_, height_;
  Event resized_;
};

class PageErrorBox : public korvane::control::ErrorBox {
 public:
  void Show(const std::string& caption, const std::string& text) override;
};

// The page's polite live region.
class PageAnnouncer : public korvane::control::Announcer {
 public:
  void Announce(const std::string& text) override;
};

}  // namespace korvane::web
