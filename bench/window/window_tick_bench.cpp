// The cost of one tick through the real window, offscreen: the step, the field texts, and the
// pictures placed from them; and the same with the painting the event loop does after it.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "UMain.h"

namespace {

// Balls creeping towards each other: every tick changes both texts, and both stay in view for
// far longer than any benchmark runs.
void Creep(TfrmMain& w) {
  w.edtV1->setText(QStringLiteral("0,000000001"));
  w.edtV2->setText(QStringLiteral("-0,000000001"));
  w.btnStartClick(w.btnStart);
  w.tmBoule->stop();  // ticks come from the benchmark loop only
}

void BM_Tick(benchmark::State& state) {
  TfrmMain w;
  w.show();
  QApplication::processEvents();
  Creep(w);
  for (auto _ : state)
    w.tmBouleTimer(w.tmBoule);
  state.SetLabel(w.edtX1->text().toStdString());
}
BENCHMARK(BM_Tick)->Repetitions(5)->ReportAggregatesOnly(true);

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
 public:
  long paints = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      ++paints;
    return QObject::eventFilter(watched, event);
  }
};

// A tick, then what the event loop paints for it: only the regions the tick made dirty (the two
// position fields, and the pictures where they moved), not the whole window. The balls move as
// in tick_rate, 1 pixel every second tick, and start again before they leave the view.
void BM_TickAndPaint(benchmark::State& state) {
  TfrmMain w;
  w.show();
  QApplication::processEvents();
  w.edtV1->setText(QStringLiteral("0,005"));
  w.edtV2->setText(QStringLiteral("0,005"));
  w.btnStartClick(w.btnStart);
  w.tmBoule->stop();  // ticks come from the benchmark loop only
  PaintCounter window, fields, pictures;
  w.installEventFilter(&window);
  w.edtX1->installEventFilter(&fields);
  w.edtX2->installEventFilter(&fields);
  w.imgB1->installEventFilter(&pictures);
  w.imgB2->installEventFilter(&pictures);
  long ticks = 0;
  for (auto _ : state) {
    if (++ticks % 400 == 0) {  // ball 2 is 2 pixels from the right edge: back to the start
      w.State.X1 = 1;
      w.State.X2 = 5;
    }
    w.tmBouleTimer(w.tmBoule);
    QApplication::sendPostedEvents();  // the update requests the tick posted: the paint
  }
  // Every tick paints both fields; the window's own background is painted only where a field
  // does not cover what is dirty.
  state.counters["field_paints_per_tick"] =
      benchmark::Counter(static_cast<double>(fields.paints), benchmark::Counter::kAvgIterations);
  state.counters["window_paints_per_tick"] =
      benchmark::Counter(static_cast<double>(window.paints), benchmark::Counter::kAvgIterations);
  state.counters["picture_paints_per_tick"] =
      benchmark::Counter(static_cast<double>(pictures.paints), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TickAndPaint)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LC_NUMERIC", "fr_FR.UTF-8");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
