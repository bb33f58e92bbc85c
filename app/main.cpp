// The program: the application object, the one window, and the message loop until it closes.
#include <QApplication>

#include "UMain.h"
#include "window_icon.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // The installed desktop file's name: docks and Wayland compositors match the window to it.
  QGuiApplication::setDesktopFileName(QStringLiteral(KORVANE_APP_ID));
  ui::SetWindowIcon();
  TfrmMain window;
  window.show();
  return QApplication::exec();
}
