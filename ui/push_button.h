// A push button whose mnemonic clicks at once, like Space or Enter: Qt's own shows the button
// pressed for a moment first, and during a run that moment is ten ticks.
#pragma once

#include <QPushButton>

class TButton : public QPushButton {
  Q_OBJECT

 public:
  TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

 protected:
  bool event(QEvent* event) override;
};
