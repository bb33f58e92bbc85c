// Ticks actually delivered per second during a real run, and the process's CPU time per second
// of run, painting included. Run it on a real display (Xvfb): tick_rate [seconds]
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "UMain.h"

namespace {
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}
}  // namespace

int main(int argc, char** argv) {
  qputenv("LC_NUMERIC", "fr_FR.UTF-8");
  QApplication app(argc, argv);
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
  TfrmMain w;
  w.show();
  // Slow balls stay in view, and every tick still changes both texts and moves both pictures.
  w.edtV1->setText(QStringLiteral("0,001"));
  w.edtV2->setText(QStringLiteral("-0,001"));

  int ticks = 0;
  QObject::connect(w.tmBoule, &QTimer::timeout, [&] { ++ticks; });
  QElapsedTimer clock;
  double cpuAtStart = 0;
  QTimer::singleShot(500, [&] {  // let the window settle first
    cpuAtStart = CpuSeconds();
    clock.start();
    w.btnStart->click();
  });
  QTimer::singleShot(500 + static_cast<int>(seconds * 1000), [&] {
    const double wall = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    const double cpu = CpuSeconds() - cpuAtStart;
    std::printf("ticks delivered: %d in %.3f s = %.1f per second (of 100 possible)\n", ticks, wall,
                ticks / wall);
    std::printf("CPU time: %.3f s = %.2f %% of one core\n", cpu, 100.0 * cpu / wall);
    std::printf("last position texts: %s  %s\n", qPrintable(w.edtX1->text()),
                qPrintable(w.edtX2->text()));
    QApplication::quit();
  });
  return QApplication::exec();
}
