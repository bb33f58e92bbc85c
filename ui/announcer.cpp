#include "announcer.h"

namespace ui {

void QtAnnouncer::Announce(const std::string& text) {
  // The same text twice is no change, and would not be told again.
  window_->setAccessibleDescription(QString());
  window_->setAccessibleDescription(QString::fromStdString(text));
}

}  // namespace ui
