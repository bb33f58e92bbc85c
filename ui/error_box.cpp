#include "error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "window_keys.h"

namespace korvane::ui {

void QtErrorBox::Show(const std::string& caption, const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption),
                  QString::fromStdString(text), QMessageBox::Ok, owner_);
  box.setObjectName(QStringLiteral("errorBox"));
  if (owner_)
    InstallBoxKeys(*owner_, box);  // Esc and Tab as the key rule says
  QPointer<QWidget> active = QApplication::activeWindow();
  box.exec();
  if (active)
    active->activateWindow();
}

}  // namespace korvane::ui
