// The Qt widgets as the run control's front-end parts: thin adapters that read and write the
// widgets and connect their signals to the events the control registers.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "front_end_parts.h"
#include "picture.h"

namespace korvane::ui {

using korvane::control::Event;

class QtTextField : public korvane::control::TextField {
 public:
  explicit QtTextField(QLineEdit* edit) : edit_(edit) {}
  std::string Text() const override;
  void SetText(const std::string& text) override;  // the same text again is no change
  void OnChange(Event event) override;

 private:
  QLineEdit* edit_;
};

class QtButton : public korvane::control::Button {
 public:
  QtButton(QPushButton* button, QWidget* window) : button_(button), window_(window) {}
  explicit QtButton(QPushButton* button) : QtButton(button, button->window()) {}  // in its window
  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  bool Enabled() const override { return button_->isEnabled(); }
  void SetEnabled(bool enabled) override;
  void OnClick(Event event) override;

 private:
  QPushButton* button_;
  QWidget* window_;
};

class QtPicture : public korvane::control::Picture {
 public:
  explicit QtPicture(TImage* picture) : picture_(picture) {}
  int Left() const override { return picture_->x(); }
  int Top() const override { return picture_->y(); }
  int Width() const override { return picture_->width(); }
  int Height() const override { return picture_->height(); }
  void SetLeft(int left) override { picture_->move(left, picture_->y()); }
  void SetTop(int top) override { picture_->move(picture_->x(), top); }

 private:
  TImage* picture_;
};

class QtTimer : public korvane::control::Timer {
 public:
  explicit QtTimer(QTimer* timer) : timer_(timer) {}
  bool Start() override;
  void Stop() override { timer_->stop(); }
  bool Active() const override { return timer_->isActive(); }
  void OnTick(Event event) override;

 private:
  QTimer* timer_;
};

// The window's client area; the window calls Resized() from its resize event.
class QtClient : public korvane::control::Client {
 public:
  explicit QtClient(QWidget* window) : window_(window) {}
  int Width() const override { return window_->width(); }
  int Height() const override { return window_->height(); }
  void OnResize(Event event) override { resized_ = std::move(event); }
  void Resized() const;

 private:
  QWidget* window_;
  Event resized_;
};

}  // namespace korvane::ui
