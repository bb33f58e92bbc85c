// The program: the application object, the one window, and the message loop until it closes.
#include <QApplication>

#include "UMain.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  TfrmMain window;
  frmMain = &window;
  window.show();
  const int code = QApplication::exec();
  frmMain = nullptr;
  return code;
}
