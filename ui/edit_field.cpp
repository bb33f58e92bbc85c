#include "edit_field.h"

#include <QPaintEvent>
#include <QPainter>

#include "field_panel_style.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  setStyle(korvane::ui::FieldStyle());
}

void TEdit::FillOwnBackgroundWhereAlone() {
  bool alone = true;
  // Siblings come in drawing order: those before this field are drawn under it.
  for (QObject* sibling : parentWidget()->children()) {
    if (sibling == this)
      break;
    const auto* control = qobject_cast<const QWidget*>(sibling);
    if (control && control->isVisibleTo(parentWidget()) &&
        control->geometry().intersects(geometry())) {
      alone = false;
      break;
    }
  }
  setAttribute(Qt::WA_OpaquePaintEvent, alone);
}

void TEdit::paintEvent(QPaintEvent* event) {
  if (testAttribute(Qt::WA_OpaquePaintEvent)) {
    QPainter painter(this);
    painter.fillRect(event->rect(), parentWidget()->palette().color(QPalette::Window));
  }
  QLineEdit::paintEvent(event);
}

namespace korvane::ui {

void WriteText(QLineEdit* edit, const QString& text) {
  if (text == edit->text())
    return;
  edit->setText(text);  // leaves the caret at the end, which scrolls a long text to its tail
  edit->setCursorPosition(0);
}

}  // namespace korvane::ui
