// The frame of a timed run on a real display: let the window settle, start the ticks, and after
// the given time print the ticks delivered, the CPU time used and the peak memory, then quit.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "process_figures.h"

namespace korvane::bench {

// `ticks` counts the ticks delivered; `afterwards` may print more before the program quits.
inline int TimedRun(double seconds, const int& ticks, const std::function<void()>& start,
                    const std::function<void()>& afterwards = {}) {
  QElapsedTimer clock;
  double cpuAtStart = 0;
  QTimer::singleShot(500, [&] {
    cpuAtStart = CpuSeconds();
    clock.start();
    start();
  });
  QTimer::singleShot(500 + static_cast<int>(seconds * 1000), [&] {
    const double wall = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    const double cpu = CpuSeconds() - cpuAtStart;
    std::printf("ticks delivered: %d in %.3f s = %.1f per second (of 100 possible)\n", ticks, wall,
                ticks / wall);
    std::printf("CPU time: %.3f s = %.2f %% of one core\n", cpu, 100.0 * cpu / wall);
    std::printf("peak RSS: %ld kB\n", PeakRssKb());
    if (afterwards)
      afterwards();
    QApplication::quit();
  });
  return QApplication::exec();
}

}  // namespace korvane::bench
