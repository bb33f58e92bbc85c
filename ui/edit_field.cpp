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
