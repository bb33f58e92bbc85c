// The program: the application object, the one window, and the message loop until it closes.
#include <QApplication>
#include <QDir>
#include <QIcon>

#include "UMain.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // The installed desktop file's name: docks and Wayland compositors match the window to it.
  QGuiApplication::setDesktopFileName(QStringLiteral(KORVANE_APP_ID));
  // The window icon at every size the packaging draws, built into the program (packaging/).
  QIcon icon;
  for (const QFileInfo& picture : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files)) {
    icon.addFile(picture.filePath());
  }
  QApplication::setWindowIcon(icon);
  TfrmMain window;
  frmMain = &window;
  window.show();
  const int code = QApplication::exec();
  frmMain = nullptr;
  return code;
}
