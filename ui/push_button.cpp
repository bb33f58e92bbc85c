#include "push_button.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>

// Qt makes the caption's mnemonic a shortcut whenever the text is set (the underline, which the
// style draws from the "&", is wanted). The window's key path asks the key rule about every
// Alt+letter before any shortcut and clicks at once itself; a shortcut that still came here
// would bypass the rule, so it does nothing.
bool TButton::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut)
    return true;
  return QPushButton::event(event);
}

void TButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The style shows the focus as a faint tint: the ring goes over its border, whichever way the
  // focus came, as on the page.
  if (!option.state.testFlag(QStyle::State_HasFocus))
    return;
  QPainter painter(this);
  const QRect r = rect();
  // The border without its corner pixels, as rounded as the style's; the line inside it whole.
  painter.fillRect(r.left() + 1, r.top(), r.width() - 2, 1, kFocusRing);
  painter.fillRect(r.left() + 1, r.bottom(), r.width() - 2, 1, kFocusRing);
  painter.fillRect(r.left(), r.top() + 1, 1, r.height() - 2, kFocusRing);
  painter.fillRect(r.right(), r.top() + 1, 1, r.height() - 2, kFocusRing);
  painter.setPen(kFocusRing);
  painter.drawRect(r.adjusted(1, 1, -2, -2));
}
