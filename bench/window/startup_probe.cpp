// Opens a window and quits as soon as it has been painted once, printing its peak resident memory:
// startup_probe [bare]. "bare" opens an empty Qt window of the same size instead of the program's,
// for comparison.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "UMain.h"
#include "process_figures.h"
#include "window_icon.h"

namespace {
// Quits once the watched window has finished its first paint.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      QTimer::singleShot(0, qApp, &QApplication::quit);
    return QObject::eventFilter(watched, event);
  }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  FirstPaint probe;
  std::unique_ptr<QWidget> window;
  if (argc > 1 && std::strcmp(argv[1], "bare") == 0) {
    window = std::make_unique<QWidget>();
    window->move(192, 107);
    window->resize(719, 268);
  } else {
    ui::SetWindowIcon();  // as the program does
    window = std::make_unique<TfrmMain>();
  }
  window->installEventFilter(&probe);
  window->show();
  const int code = QApplication::exec();
  std::printf("peak RSS: %ld kB\n", bench::PeakRssKb());
  return code;
}
