#include "error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <exception>

#include "application_title.h"
#include "errors.h"

namespace ui {

namespace {
bool boxOpen = false;
}

QString BoxText(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.'))
    return message + QLatin1Char('.');
  return message;
}

bool ErrorBoxOpen() {
  return boxOpen;
}

void ShowErrorBox(QWidget* owner, const QString& message) {
  QMessageBox box(QMessageBox::Critical, ApplicationTitle(), BoxText(message), QMessageBox::Ok,
                  owner);
  box.setObjectName(QStringLiteral("errorBox"));
  QPointer<QWidget> active = QApplication::activeWindow();
  boxOpen = true;
  box.exec();
  boxOpen = false;
  if (active)
    active->activateWindow();  // the window that was active before is active again
}

bool Trap(QWidget* owner, const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const korvane::Exception& e) {
    ShowErrorBox(owner, QString::fromStdString(e.Message()));
  } catch (const std::exception& e) {
    ShowErrorBox(owner, QString::fromLocal8Bit(e.what()));
  }
  return false;
}

}  // namespace ui
