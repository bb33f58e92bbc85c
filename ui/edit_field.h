// A single-line edit field. Alt with a letter is a mnemonic, never typing: a letter whose button
// is disabled must not land in the field either.
#pragma once

#include <QLineEdit>

class TEdit : public QLineEdit {
 public:
  explicit TEdit(QWidget* parent) : QLineEdit(parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

namespace ui {

// The program's own write into a field, as a classic edit control takes it: the field then shows
// the text from its first character, however long it is. Writing the text it already holds is no
// change. The user's typing and selections never come through here.
void WriteText(QLineEdit* edit, const QString& text);

}  // namespace ui
