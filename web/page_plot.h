// The run's plot in the page (web/page/lab/lab-plot.js): what it draws, taken from the run's
// record once per animation frame, never once per tick. A tick, or a Start that begins a new
// record, asks the page for one frame; that frame asks korvane_plot_frame what changed.
#pragma once

#include "run_control.h"
#include "run_recorder.h"

namespace korvane::web {

// From now on the plot follows this run control and its record, until StopFollowingPlot, which
// their window calls before it goes (a new window may be opened, in the page's fuzz harness).
void FollowPlot(korvane::control::RunControl& control,
                const korvane::control::RunRecorder& recorder);
void StopFollowingPlot();

}  // namespace korvane::web

extern "C" {
// What changed since the last frame (resized: the pictures' size did, so all is drawn again):
// five ints, {changed, whole, from, rows, fresh}: whether to draw at all, whether the whole plot
// is drawn again (a new record, new axes, a new size), the first row to draw, the number of rows
// (which korvane_run_numbers gives, page_exports.h), and whether a new record began, so that the
// rows of the last one are dropped.
const int* korvane_plot_frame(int resized);
// The three axes, time, positions, velocities: for each, ten doubles {low, high, n, graduation
// 1 ... graduation n}, n at most 7.
const double* korvane_plot_axes();
// The texts, one per line, as UTF-8: the summary, the titles of the time, position and velocity
// axes, the impact's mark, the two pictures' names, the legend's two, then the three axes'
// graduations; and their size in bytes. Valid until the next korvane_plot_frame.
const char* korvane_plot_texts();
int korvane_plot_texts_size();
}
