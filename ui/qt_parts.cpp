/*
 * Passes reads and writes on to the Qt widgets, converting text between UTF-8 and QString, and
 * carries the widgets' signals back to the registered events. Each registration on a widget adds a
 * connection and replaces none.
 */
#include "qt_parts.h"

#include "edit_field.h"
#include "keyboard.h"

namespace korvane::ui {

std::string QtTextField::Text() const {
  return edit_->text().toStdString();
}

void QtTextField::SetText(const std::string& text) {
  korvane::ui::WriteText(edit_,
                         QString::fromStdString(text));  // shows the text from its first character
}

// The field is also the connection's context, so the handler goes when the field is destroyed,
// whatever becomes of this adapter.
void QtTextField::OnChange(Event event) {
  QObject::connect(edit_, &QLineEdit::textChanged, edit_, [event = std::move(event)] { event(); });
}

std::string QtButton::Caption() const {
  return button_->text().toStdString();
}

void QtButton::SetCaption(const std::string& caption) {
  button_->setText(QString::fromStdString(caption));
}

void QtButton::SetEnabled(bool enabled) {
  // Before Qt, which would pass the focus on to the next control.
  if (korvane::control::FocusGoesToTheWindow(button_->hasFocus(), enabled))
    window_->setFocus(Qt::OtherFocusReason);
  button_->setEnabled(enabled);
}

void QtButton::OnClick(Event event) {
  QObject::connect(button_, &QPushButton::clicked, button_,
                   [event = std::move(event)] { event(); });
}

bool QtTimer::Start() {
  timer_->start();
  // A timer that Qt could not register has no positive id; the caller learns of it from the false.
  if (timer_->timerId() > 0)
    return true;
  timer_->stop();  // the system gave no timer
  return false;
}

void QtTimer::OnTick(Event event) {
  QObject::connect(timer_, &QTimer::timeout, timer_, [event = std::move(event)] { event(); });
}

// A resize that comes before an event is registered does nothing.
void QtClient::Resized() const {
  if (resized_)
    resized_();
}

}  // namespace korvane::ui
