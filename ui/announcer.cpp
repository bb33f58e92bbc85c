#include "announcer.h"

namespace korvane::ui {

void QtAnnouncer::Announce(const std::string& text) {
  // Qt tells every setting, the same text again too.
  window_->setAccessibleDescription(QString::fromStdString(text));
}

}  // namespace korvane::ui
