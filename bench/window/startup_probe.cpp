// Opens a window and quits as soon as it has been painted once, printing its peak resident memory:
// startup_probe [bare|text]. "bare" opens an empty Qt window of the same size instead of the
// program's, for comparison; "text" the same window holding only one label, one field and one
// button in the program's fonts: the least any window with text costs.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "UMain.h"
#include "design_fonts.h"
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
  const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
  if (text)  // before any widget: no control lays text out in the system's default face
    QApplication::setFont(korvane::ui::FieldFont());
  if (text || (argc > 1 && std::strcmp(argv[1], "bare") == 0)) {
    window = std::make_unique<QWidget>();
    window->move(192, 107);
    window->resize(719, 268);
  }
  if (text) {
    auto* label = new QLabel(QStringLiteral("Vitesse:"), window.get());
    label->setFont(korvane::ui::DesignFont(16, true));
    label->move(16, 80);
    label->adjustSize();
    auto* field = new QLineEdit(QStringLiteral("0,1"), window.get());
    field->setGeometry(136, 80, 50, 21);
    auto* button = new QPushButton(QStringLiteral("&Start"), window.get());
    button->setFont(korvane::ui::DesignFont(19, false));
    button->setGeometry(352, 16, 313, 33);
  } else if (!window) {
    korvane::ui::SetWindowIcon();  // as the program does
    window = std::make_unique<TfrmMain>();
  }
  window->installEventFilter(&probe);
  window->show();
  const int code = QApplication::exec();
  std::printf("peak RSS: %ld kB\n", korvane::bench::PeakRssKb());
  return code;
}
