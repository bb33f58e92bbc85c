// The model's number texts beside the standard library's conversions, on the same inputs.
// Each iteration converts the whole input set; bench/ratios.sh divides the medians.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_inputs.h"
#include "extended.h"
#include "number_text.h"

namespace korvane::bench {
namespace {

using ValueSet = const std::vector<double>& (*)();

std::vector<std::string> PointTexts(ValueSet values) {
  return Texts(values(), '.');
}
std::vector<std::string> CommaTexts(ValueSet values) {
  return Texts(values(), ',');
}

void BM_FloatToStr(benchmark::State& state, ValueSet set) {
  const std::vector<double>& values = set();
  for (auto _ : state) {
    for (double d : values) {
      std::string text = FloatToStr(d, ',');
      benchmark::DoNotOptimize(text);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

void BM_ToChars(benchmark::State& state, ValueSet set) {
  const std::vector<double>& values = set();
  char buf[32];
  for (auto _ : state) {
    for (double d : values) {
      auto result = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
      benchmark::DoNotOptimize(result.ptr);
      benchmark::DoNotOptimize(buf);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

void BM_StrToFloat(benchmark::State& state, ValueSet set) {
  const std::vector<std::string> texts = CommaTexts(set);
  for (auto _ : state) {
    for (const std::string& text : texts) {
      Extended value = StrToFloat(text, ',');
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

void BM_Strtold(benchmark::State& state, ValueSet set) {
  const std::vector<std::string> texts = PointTexts(set);
  for (auto _ : state) {
    for (const std::string& text : texts) {
      char* end = nullptr;
      long double value = std::strtold(text.c_str(), &end);
      benchmark::DoNotOptimize(value);
      benchmark::DoNotOptimize(end);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

BENCHMARK_CAPTURE(BM_FloatToStr, run_texts, &RunValues);
BENCHMARK_CAPTURE(BM_ToChars, run_texts, &RunValues);
BENCHMARK_CAPTURE(BM_FloatToStr, wide_range, &WideRangeValues);
BENCHMARK_CAPTURE(BM_ToChars, wide_range, &WideRangeValues);
BENCHMARK_CAPTURE(BM_StrToFloat, run_texts, &RunValues);
BENCHMARK_CAPTURE(BM_Strtold, run_texts, &RunValues);
BENCHMARK_CAPTURE(BM_StrToFloat, wide_range, &WideRangeValues);
BENCHMARK_CAPTURE(BM_Strtold, wide_range, &WideRangeValues);

}  // namespace
}  // namespace korvane::bench
