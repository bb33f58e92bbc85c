// What a screen reader is told of a run, on the desktop. The Qt here has no announcement event
// (it came with Qt 6.8), so each announcement becomes the window's accessible description: Qt
// sends the change as an accessibility event, which AT-SPI passes on to screen readers as
// object:property-change:accessible-description on the window.
#pragma once

#include <QWidget>

#include "front_end_parts.h"

namespace korvane::ui {

class QtAnnouncer : public korvane::control::Announcer {
 public:
  explicit QtAnnouncer(QWidget* window) : window_(window) {}
  void Announce(const std::string& text) override;

 private:
  QWidget* window_;
};

}  // namespace korvane::ui
