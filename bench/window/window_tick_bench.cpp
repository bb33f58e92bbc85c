// The cost of one tick through the real window, offscreen: the step, the field texts, and the
// pictures placed from them; and the same with the repaint it causes.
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

void BM_TickAndPaint(benchmark::State& state) {
  TfrmMain w;
  w.show();
  QApplication::processEvents();
  Creep(w);
  for (auto _ : state) {
    w.tmBouleTimer(w.tmBoule);
    w.repaint();  // what the event loop would paint after the tick
  }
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
