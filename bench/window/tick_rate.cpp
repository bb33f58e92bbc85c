// Ticks actually delivered per second during a real run, and the process's CPU time per second
// of run, painting included. Run it on a real display (Xvfb): tick_rate [seconds]
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "UMain.h"
#include "timed_run.h"

int main(int argc, char** argv) {
  qputenv("LC_NUMERIC", "fr_FR.UTF-8");
  QApplication app(argc, argv);
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
  TfrmMain w;
  w.show();
  // The reference's work: both balls 1 pixel further every second tick, never touching and both
  // still in view after 10 s, and both position texts changing on every tick.
  w.edtX1->setText(QStringLiteral("0"));
  w.edtX2->setText(QStringLiteral("2"));
  w.edtV1->setText(QStringLiteral("0,005"));
  w.edtV2->setText(QStringLiteral("0,005"));

  int ticks = 0;
  QObject::connect(w.tmBoule, &QTimer::timeout, [&] { ++ticks; });
  return korvane::bench::TimedRun(
      seconds, ticks,
      [&] {
        w.btnStart->setFocus(Qt::MouseFocusReason);  // as a click with the mouse leaves it
        w.btnStart->click();
      },
      [&] {
        std::printf("last position texts: %s  %s\n", qPrintable(w.edtX1->text()),
                    qPrintable(w.edtX2->text()));
      });
}
