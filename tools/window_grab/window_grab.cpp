// Writes the window as it opens, drawn offscreen, to a PNG: the desktop's picture that the page's
// screenshot is compared with (tools/stages/test-web.sh).
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "UMain.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <out.png>\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LC_ALL", "");
  qputenv("LC_NUMERIC", "fr_FR.UTF-8");  // the design texts' comma
  QApplication application(argc, argv);
  TfrmMain window;
  window.show();
  QApplication::processEvents();
  return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
