// The application's error box on Qt: a modal stop box with one OK button over the window.
#pragma once

#include <QWidget>

#include "front_end_parts.h"

namespace korvane::ui {

class QtErrorBox : public korvane::control::ErrorBox {
 public:
  explicit QtErrorBox(QWidget* owner) : owner_(owner) {}
  // Waits until the box is closed; the window that was active before is active again.
  void Show(const std::string& caption, const std::string& text) override;

 private:
  QWidget* owner_;
};

}  // namespace korvane::ui
