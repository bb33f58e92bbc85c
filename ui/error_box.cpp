#include "error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace ui {

void QtErrorBox::Show(const std::string& caption, const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption),
                  QString::fromStdString(text), QMessageBox::Ok, owner_);
  box.setObjectName(QStringLiteral("errorBox"));
  QPointer<QWidget> active = QApplication::activeWindow();
  box.exec();
  if (active)
    active->activateWindow();
}

}  // namespace ui
