#include "monkey_driver.h"

#include <QApplication>
#include <QTest>

#include "monkey_fields.h"

namespace korvane::testing {
namespace {

void ClickIfInReach(TfrmMain& w, QPushButton* button) {
  if (w.rect().contains(button->geometry().center()))
    QTest::mouseClick(button, Qt::LeftButton);  // a disabled button takes no click
}

QWidget* KeyTarget(TfrmMain& w) {
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus : &w;
}

void Type(QLineEdit* edit, const std::string& text) {
  edit->setFocus(Qt::TabFocusReason);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  if (text.empty())
    QTest::keyClick(edit, Qt::Key_Delete);
  else
    QTest::keyClicks(edit, QString::fromStdString(text));
}

void Paste(QLineEdit* edit, const std::string& text) {
  edit->setFocus(Qt::TabFocusReason);
  edit->selectAll();
  edit->insert(QString::fromStdString(text));
}

bool IsInput(Act act) {
  return act == Act::Type || act == Act::Paste || act == Act::ClickStart ||
         act == Act::ClickReset || act == Act::Key;
}

}  // namespace

void DeliverTicks(TfrmMain& w, int count) {
  for (int i = 0; i < count && w.tmBoule->isActive(); ++i)
    w.tmBouleTimer(w.tmBoule);
}

void Perform(TfrmMain& w, const MonkeyEvent& e) {
  if (IsInput(e.act) && w.isMinimized())
    return;
  QLineEdit* const field = e.act == Act::Type || e.act == Act::Paste
                               ? MonkeyFieldOf(w, kMonkeyFields[e.field])
                               : nullptr;
  switch (e.act) {
    case Act::Ticks:
      DeliverTicks(w, e.count);
      break;
    case Act::Type:
      Type(field, e.text);
      break;
    case Act::Paste:
      Paste(field, e.text);
      break;
    case Act::ClickStart:
      ClickIfInReach(w, w.btnStart);
      break;
    case Act::ClickReset:
      ClickIfInReach(w, w.btnReset);
      break;
    case Act::Key:
      QTest::keyClick(KeyTarget(w), static_cast<Qt::Key>(e.key),
                      Qt::KeyboardModifiers::fromInt(e.modifiers));
      break;
    case Act::Resize:
      w.resize(e.width, e.height);
      break;
    case Act::Minimise:
      w.showMinimized();
      break;
    case Act::Restore:
      w.showNormal();
      w.activateWindow();
      break;
    case Act::Maximise:
      w.showMaximized();
      w.activateWindow();
      break;
  }
  QApplication::processEvents();
}

}  // namespace korvane::testing
