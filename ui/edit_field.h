// A single-line edit field. Alt with a letter is a mnemonic, never typing: a letter whose button
// is disabled must not land in the field either.
#pragma once

#include <QLineEdit>

class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  TEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
