// A single-line edit field. Its keys come through the window's key path (ui/window_keys.h).
#pragma once

#include <QLineEdit>

class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent);

  // While nothing but the window's own background lies under the field, the field paints that
  // background itself where its frame is translucent, so a change of its text repaints the field
  // alone. Called whenever a control drawn before it may have come under it.
  void FillOwnBackgroundWhereAlone();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

namespace korvane::ui {

// The program's own write into a field, as a classic edit control takes it: the field then shows
// the text from its first character, however long it is. Writing the text it already holds is no
// change. The user's typing and selections never come through here.
void WriteText(QLineEdit* edit, const QString& text);

}  // namespace korvane::ui
