// Opens a window and quits as soon as it has been painted once: startup_probe [bare]
// "bare" opens an empty Qt window of the same size instead of the program's, for comparison.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstring>

#include "UMain.h"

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
    window = std::make_unique<TfrmMain>();
  }
  window->installEventFilter(&probe);
  window->show();
  return QApplication::exec();
}
