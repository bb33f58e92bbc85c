#include "edit_field.h"

#include <QKeyEvent>

void TEdit::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers();
  if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !event->text().isEmpty()) {
    event->ignore();  // left to the window, which clicks the button if one answers
    return;
  }
  QLineEdit::keyPressEvent(event);
}

namespace ui {

void WriteText(QLineEdit* edit, const QString& text) {
  if (text == edit->text())
    return;
  edit->setText(text);  // leaves the caret at the end, which scrolls a long text to its tail
  edit->setCursorPosition(0);
}

}  // namespace ui
