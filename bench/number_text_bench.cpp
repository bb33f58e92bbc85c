// The model's number texts beside the standard library's conversions, on the same inputs.
// Each iteration converts the whole input set; bench/ratios.sh divides the medians.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_inputs.h"
#include "extended.h"
#include "number_text.h"

namespace korvane::bench {
namespace {

using ValueSet = const std::vector<double>& (*)();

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

// Into a buffer, as to_chars writes: the like-for-like comparison.
void BM_FloatToStrBuffer(benchmark::State& state, ValueSet set) {
  const std::vector<double>& values = set();
  char buf[kFloatTextCapacity];
  for (auto _ : state) {
    for (double d : values) {
      const std::size_t length = FloatToStr(ExtFromDouble(d), ',', buf);
      benchmark::DoNotOptimize(length);
      benchmark::DoNotOptimize(buf);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

char* ToChars15(char (&buf)[32], double d) {
  return std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15).ptr;
}

void BM_ToChars(benchmark::State& state, ValueSet set) {
  const std::vector<double>& values = set();
  char buf[32];
  for (auto _ : state) {
    for (double d : values) {
      char* end = ToChars15(buf, d);
      benchmark::DoNotOptimize(end);
      benchmark::DoNotOptimize(buf);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

// The same text kept in a std::string, as FloatToStr returns it: shows what that part costs.
void BM_ToCharsString(benchmark::State& state, ValueSet set) {
  const std::vector<double>& values = set();
  char buf[32];
  for (auto _ : state) {
    for (double d : values) {
      std::string text(buf, ToChars15(buf, d));
      benchmark::DoNotOptimize(text);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

void BM_StrToFloat(benchmark::State& state, ValueSet set) {
  const std::vector<std::string> texts = Texts(set(), ',');
  for (auto _ : state) {
    for (const std::string& text : texts) {
      Extended value = StrToFloat(text, ',');
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

void BM_Strtold(benchmark::State& state, ValueSet set) {
  // The same texts with the separator strtold reads in the "C" locale.
  const std::vector<std::string> texts = Texts(set(), '.');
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
BENCHMARK_CAPTURE(BM_FloatToStrBuffer, run_texts, &RunValues);
BENCHMARK_CAPTURE(BM_ToChars, run_texts, &RunValues);
BENCHMARK_CAPTURE(BM_ToCharsString, run_texts, &RunValues);
BENCHMARK_CAPTURE(BM_FloatToStr, wide_range, &WideRangeValues);
BENCHMARK_CAPTURE(BM_FloatToStrBuffer, wide_range, &WideRangeValues);
BENCHMARK_CAPTURE(BM_ToChars, wide_range, &WideRangeValues);
BENCHMARK_CAPTURE(BM_ToCharsString, wide_range, &WideRangeValues);
BENCHMARK_CAPTURE(BM_StrToFloat, run_texts, &RunValues);
BENCHMARK_CAPTURE(BM_Strtold, run_texts, &RunValues);
BENCHMARK_CAPTURE(BM_StrToFloat, wide_range, &WideRangeValues);
BENCHMARK_CAPTURE(BM_Strtold, wide_range, &WideRangeValues);

}  // namespace
}  // namespace korvane::bench
