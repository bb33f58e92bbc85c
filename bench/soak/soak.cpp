// Ticks the real window offscreen a million times (or argv[1] times) through a run that never
// ends: both balls creep towards each other, far apart and in view, so every tick rewrites both
// position fields, and the pictures move a column now and then. Pending events are processed every
// 100 ticks, so the window paints too. Prints peak and current memory after the first 10,000 ticks
// and at the end; bench/soak/soak.sh compares them.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "UMain.h"

namespace {

constexpr long kWarmUpTicks = 10000;
constexpr long kTicksPerEventPass = 100;

// A "Name:   1234 kB" line of /proc/self/status, in kB.
long StatusKb(const std::string& name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(name + ":", 0) == 0)
      return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
  }
  return -1;
}

void PrintMemory(long ticks) {
  std::printf("after %ld ticks: VmHWM %ld kB, VmRSS %ld kB\n", ticks, StatusKb("VmHWM"),
              StatusKb("VmRSS"));
  std::fflush(stdout);
}

// Counts the paint events the widgets get: the soak must draw, not only compute.
class PaintCounter : public QObject {
 public:
  long paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    paints += event->type() == QEvent::Paint;
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const long total = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000000;

  // An error box would wait for a user: close it, and count it as a failure.
  int boxes = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&boxes] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
        std::fprintf(stderr, "error box: %s\n", box->text().toLocal8Bit().constData());
        ++boxes;
        box->accept();
      }
    }
  });
  closer.start(10);

  TfrmMain w;
  w.tmBoule->setInterval(24 * 60 * 60 * 1000);  // every tick comes from here, none from the clock
  PaintCounter paints;
  app.installEventFilter(&paints);
  w.show();
  w.edtV1->setText(QStringLiteral("1E-6"));  // 1 m in a million ticks: X1 1 to 2, X2 5 to 4
  w.edtV2->setText(QStringLiteral("-1E-6"));
  w.btnStart->click();

  const auto start = std::chrono::steady_clock::now();
  for (long tick = 1; tick <= total; ++tick) {
    if (!w.tmBoule->isActive()) {
      std::fprintf(stderr, "the run stopped before tick %ld\n", tick);
      return 1;
    }
    w.tmBouleTimer(w.tmBoule);
    if (tick % kTicksPerEventPass == 0)
      QApplication::processEvents();
    if (tick == kWarmUpTicks)
      PrintMemory(tick);
  }
  QApplication::processEvents();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  PrintMemory(total);
  std::printf("%ld ticks in %.1f s (%.2f us a tick), %ld paint events; X1 %s, X2 %s\n", total,
              seconds, seconds * 1e6 / static_cast<double>(total), paints.paints,
              w.edtX1->text().toLocal8Bit().constData(), w.edtX2->text().toLocal8Bit().constData());
  return boxes == 0 ? 0 : 1;
}
