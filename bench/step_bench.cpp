// The work of one tick: a Step with and without an impact, and placing a picture from a text.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench_inputs.h"
#include "boule_state.h"
#include "number_text.h"

namespace korvane::bench {
namespace {

constexpr std::int32_t kWidth1 = 50;

// Moving apart from the start, so no tick ever touches.
void BM_StepApart(benchmark::State& state) {
  TBouleState s{.X1 = 1.1, .X2 = 5, .V1 = -0.06, .V2 = 0.07, .M1 = 1, .M2 = 1};
  std::int64_t impacts = 0;
  for (auto _ : state) {
    impacts += Step(s, kWidth1);
    benchmark::DoNotOptimize(s);
  }
  if (impacts != 0)
    state.SkipWithError("the balls touched");
}

// Overlapping with equal masses: every tick touches and exchanges the velocities, so the balls
// stay together and the next tick touches again.
void BM_StepImpact(benchmark::State& state) {
  TBouleState s{.X1 = 1.1, .X2 = 1.1, .V1 = 0.07, .V2 = -0.06, .M1 = 2, .M2 = 2};
  std::int64_t impacts = 0;
  for (auto _ : state) {
    impacts += Step(s, kWidth1);
    benchmark::DoNotOptimize(s);
  }
  if (impacts != state.iterations())
    state.SkipWithError("a tick missed the impact");
}

// The column of each text a run writes, read back as the window places a picture.
void BM_ToPixels(benchmark::State& state) {
  std::vector<Extended> metres;
  for (const std::string& text : Texts(RunValues(), ','))
    metres.push_back(StrToFloat(text, ','));
  for (auto _ : state) {
    for (Extended m : metres) {
      std::int32_t column = ToPixels(m);
      benchmark::DoNotOptimize(column);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(metres.size()));
}

BENCHMARK(BM_StepApart);
BENCHMARK(BM_StepImpact);
BENCHMARK(BM_ToPixels);

}  // namespace
}  // namespace korvane::bench
