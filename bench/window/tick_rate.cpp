// Ticks actually delivered per second during a real run, and the process's CPU time per second
// of run, painting included. Run it on a real display (Xvfb): tick_rate [seconds]
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "UMain.h"
#include "process_figures.h"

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
  QElapsedTimer clock;
  double cpuAtStart = 0;
  QTimer::singleShot(500, [&] {  // let the window settle first
    cpuAtStart = bench::CpuSeconds();
    clock.start();
    w.btnStart->setFocus(Qt::MouseFocusReason);  // as a click with the mouse leaves it
    w.btnStart->click();
  });
  QTimer::singleShot(500 + static_cast<int>(seconds * 1000), [&] {
    const double wall = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    const double cpu = bench::CpuSeconds() - cpuAtStart;
    std::printf("ticks delivered: %d in %.3f s = %.1f per second (of 100 possible)\n", ticks, wall,
                ticks / wall);
    std::printf("CPU time: %.3f s = %.2f %% of one core\n", cpu, 100.0 * cpu / wall);
    std::printf("peak RSS: %ld kB\n", bench::PeakRssKb());
    std::printf("last position texts: %s  %s\n", qPrintable(w.edtX1->text()),
                qPrintable(w.edtX2->text()));
    QApplication::quit();
  });
  return QApplication::exec();
}
