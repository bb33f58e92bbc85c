#include "page_plot.h"

#include <emscripten.h>

#include <algorithm>
#include <string>
#include <vector>

#include "decimal_separator.h"
#include "plot_axes.h"
#include "plot_summary.h"
#include "plot_texts.h"
#include "run_record.h"

namespace {

using namespace korvane::control;

#ifdef __EMSCRIPTEN__
// clang-format off
EM_JS(void, js_plot_changed, (), {
  if (Module.korvanePlot) Module.korvanePlot.changed();
});
// clang-format on
#else
void js_plot_changed() {}  // built natively (the page's fuzz harness): no page to ask
#endif

constexpr int kAxisNumbers = 10;

class PagePlot final : private RunObserver {
 public:
  PagePlot(RunControl& control, const RunRecorder& recorder)
      : control_(control), recorder_(recorder) {
    control_.AddObserver(*this);
    drawn_ = {facts_.Time(), facts_.Positions(), facts_.Velocities()};
    Describe(drawn_);
  }
  ~PagePlot() { control_.RemoveObserver(*this); }
  PagePlot(const PagePlot&) = delete;
  PagePlot& operator=(const PagePlot&) = delete;

  const int* Frame(bool resized) {
    asked_ = false;
    const std::vector<RunRow>& rows = recorder_.Rows();
    const bool fresh = newRecord_ || rows.size() < taken_;
    bool whole = resized || fresh;
    if (fresh) {
      facts_ = PlotFacts();
      taken_ = 0;
    }
    newRecord_ = false;
    const std::size_t from = taken_;
    for (; taken_ < rows.size(); taken_++)
      Take(rows[taken_]);
    const Axes axes{facts_.Time(), facts_.Positions(), facts_.Velocities()};
    if (!(axes == drawn_))
      whole = true;
    const bool changed = whole || taken_ > from || !drawnOnce_;
    if (changed)
      Describe(axes);
    drawn_ = axes;
    drawnOnce_ = true;
    frame_[0] = changed;
    frame_[1] = whole || from == 0;
    frame_[2] = frame_[1] ? 0 : static_cast<int>(from);
    frame_[3] = static_cast<int>(taken_);
    frame_[4] = fresh;
    return frame_;
  }

  const double* AxisNumbers() const { return axisNumbers_; }
  const std::string& Texts() const { return text_; }

 private:
  struct Axes {
    PlotAxis time, positions, velocities;
    friend bool operator==(const Axes&, const Axes&) = default;
  };

  void RunStarted(bool resumed) override {
    if (!resumed)
      newRecord_ = true;
    Ask();
  }
  void TickCompleted(bool) override { Ask(); }
  void RunReset() override {}  // the record stays until the next Start

  // One frame asked of the page, however many ticks come before it.
  void Ask() {
    if (asked_)
      return;
    asked_ = true;
    js_plot_changed();
  }

  // A row as the plot takes it, its time the double nearest tick / 100, as korvane_run_numbers
  // gives the page the same rows to draw.
  void Take(const RunRow& row) {
    facts_.Take({row.tick, korvane::ToDouble(TimeOf(row.tick)), row.state.X1, row.state.X2,
                 row.state.V1, row.state.V2, row.impact});
  }

  // The axes' numbers and every text, with the separator in use.
  void Describe(const Axes& axes) {
    const char32_t separator = korvane::DecimalSeparator();
    text_ = facts_.Summary(separator);
    for (const char* t : {kTimeTitle, kPositionTitle, kVelocityTitle, kImpactMark,
                          kPositionPlotName, kVelocityPlotName, kBall1Legend, kBall2Legend})
      text_.append("\n").append(t);
    int i = 0;
    for (const PlotAxis* axis : {&axes.time, &axes.positions, &axes.velocities}) {
      double* n = axisNumbers_ + kAxisNumbers * i++;
      const GraduationValues values = Graduations(*axis);
      n[0] = axis->low;
      n[1] = axis->high;
      n[2] = values.count;
      std::copy(values.begin(), values.end(), n + 3);
      AppendGraduationLines(text_, *axis, separator);
    }
  }

  RunControl& control_;
  const RunRecorder& recorder_;
  PlotFacts facts_;
  std::size_t taken_ = 0;
  bool newRecord_ = false;
  bool asked_ = false;
  bool drawnOnce_ = false;
  Axes drawn_;
  double axisNumbers_[3 * kAxisNumbers] = {};
  std::string text_;
  int frame_[5] = {};
};

// Owned here, but with no destructor of its own at exit, whose order against the window's (in
// another file) is not defined: the window lets go of it (StopFollowingPlot) while it still
// lives.
constinit PagePlot* plot = nullptr;

}  // namespace

namespace korvane::web {

void FollowPlot(RunControl& control, const RunRecorder& recorder) {
  StopFollowingPlot();  // leaves the control it followed first
  plot = new PagePlot(control, recorder);
}

void StopFollowingPlot() {
  delete plot;
  plot = nullptr;
}

}  // namespace korvane::web

extern "C" {

EMSCRIPTEN_KEEPALIVE const int* korvane_plot_frame(int resized) {
  return plot->Frame(resized != 0);
}

EMSCRIPTEN_KEEPALIVE const double* korvane_plot_axes() {
  return plot->AxisNumbers();
}

EMSCRIPTEN_KEEPALIVE const char* korvane_plot_texts() {
  return plot->Texts().data();
}

EMSCRIPTEN_KEEPALIVE int korvane_plot_texts_size() {
  return static_cast<int>(plot->Texts().size());
}

}  // extern "C"
