// A push button whose mnemonic is the key rule's, never Qt's shortcut (which shows the button
// pressed for a moment first, and during a run that moment is ten ticks). Focused, it shows a ring
// that can be seen: two pixels, its border and the one inside it.
#pragma once

#include <QColor>
#include <QPushButton>

class TButton : public QPushButton {
  Q_OBJECT

 public:
  TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

  // The ring's colour: 3.9:1 against the window's black around the button and 4.2:1 or more
  // against the button's face inside it, focused or not.
  static constexpr QColor kFocusRing{38, 112, 158};

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};
