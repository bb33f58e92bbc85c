#include "plot_axes.h"

#include <cfloat>
#include <charconv>
#include <cmath>

#include "extended.h"
#include "number_text.h"

namespace korvane::control {

namespace {

// n x 10^exponent, read as the window reads a number text and stored as a double: the same
// double on every machine, without a second reader of decimal texts in the page's code.
double Scaled(std::int64_t n, int exponent) {
  char text[48];
  char* end = std::to_chars(text, text + 20, n).ptr;  // an int64 takes at most 20 characters
  *end = 'E';
  end = std::to_chars(end + 1, text + sizeof text, exponent).ptr;
  return korvane::ToDouble(korvane::StrToFloat({text, static_cast<std::size_t>(end - text)}, U'.'));
}

double StepOf(int digit, int exponent) {
  return Scaled(digit, exponent);
}

// The next step of the 1-2-5 sequence.
void NextStep(int& digit, int& exponent) {
  if (digit == 5) {
    digit = 1;
    exponent++;
  } else {
    digit = digit == 1 ? 2 : 5;
  }
}

// The smallest step of the sequence at or beyond raw (raw > 0, finite).
void StepAtLeast(double raw, int& digit, int& exponent) {
  // A decade below raw, found from its binary exponent (log10(2) < 0.30103), then upwards.
  exponent = static_cast<int>(std::floor(std::ilogb(raw) * 0.30103)) - 1;
  digit = 1;
  while (StepOf(digit, exponent) < raw)
    NextStep(digit, exponent);
}

double Graduation(int digit, int exponent, std::int64_t n) {
  return Scaled(n * digit, exponent);
}

// The ends from the graduations, the largest double in place of one beyond the range.
PlotAxis WithEnds(PlotAxis axis) {
  axis.low = Graduation(axis.digit, axis.exponent, axis.first);
  axis.high = Graduation(axis.digit, axis.exponent, axis.first + axis.intervals);
  if (std::isinf(axis.low))
    axis.low = -DBL_MAX;
  if (std::isinf(axis.high))
    axis.high = DBL_MAX;
  return axis;
}

// FloatToStr's text of value, appended.
void AppendText(std::string& out, double value, char32_t separator) {
  char text[kFloatTextCapacity];
  out.append(text, FloatToStr(ExtFromDouble(value), separator, text));
}

}  // namespace

PlotAxis AxisCovering(double min, double max) {
  // Halves, so that the span of the widest range still fits a double.
  double halfSpan = max / 2 - min / 2;
  // A single value: a step around a fifth of its size, or of 1 for zero.
  if (halfSpan == 0)
    halfSpan = min == 0 ? 0.5 : std::fabs(min) / 2;
  PlotAxis axis;
  // From half the step the span alone asks for, since that quotient is rounded too (0,3 to 0,9
  // asks for 0,10000000000000002 and is covered by 0,1); but never a step finer than the last
  // of the 15 digits that FloatToStr writes, or two labels would read the same.
  StepAtLeast(halfSpan / kMaxIntervals, axis.digit, axis.exponent);
  const double magnitude = std::fmax(std::fabs(min), std::fabs(max));
  int largest = 0, unused = 0;
  if (magnitude > 0)
    StepAtLeast(magnitude, unused, largest);
  if (magnitude > 0 && axis.exponent < largest - 14) {
    axis.digit = 1;
    axis.exponent = largest - 14;
  }
  for (;;) {
    const double step = StepOf(axis.digit, axis.exponent);
    // min / step and max / step are whole numbers far below 2^63: a step covers at least a
    // sixth of the span, and the span is at least one unit in the last place of min and max.
    // Each quotient is rounded, so the graduation nearest it is moved to the last one at or
    // beyond the value: 0,3 / 0,1 gives 2,9999999999999996, and 0,3 is graduation 3.
    const auto at = [&axis](std::int64_t n) { return Graduation(axis.digit, axis.exponent, n); };
    std::int64_t first = std::llround(min / step);
    while (at(first) > min)
      first--;
    while (at(first + 1) <= min)
      first++;
    std::int64_t last = std::llround(max / step);
    while (at(last) < max)
      last++;
    while (at(last - 1) >= max)
      last--;
    if (first == last) {  // a single value on a graduation: one step either side
      first--;
      last++;
    }
    if (last - first <= kMaxIntervals) {
      axis.first = first;
      axis.intervals = static_cast<int>(last - first);
      return WithEnds(axis);
    }
    NextStep(axis.digit, axis.exponent);
  }
}

PlotAxis TimeAxis(double last) {
  PlotAxis end;
  StepAtLeast(std::fmax(last, kShortestTime), end.digit, end.exponent);
  return AxisCovering(0, StepOf(end.digit, end.exponent));
}

GraduationValues Graduations(const PlotAxis& axis) {
  GraduationValues values;
  for (int k = 0; k <= axis.intervals; k++) {
    const double value = Graduation(axis.digit, axis.exponent, axis.first + k);
    if (!std::isinf(value))
      values.value[values.count++] = value;
  }
  return values;
}

std::vector<std::string> GraduationTexts(const PlotAxis& axis, char32_t separator) {
  std::vector<std::string> texts;
  std::string text;
  for (double value : Graduations(axis)) {
    text.clear();
    AppendText(text, value, separator);
    texts.push_back(text);
  }
  return texts;
}

void AppendGraduationLines(std::string& out, const PlotAxis& axis, char32_t separator) {
  for (double value : Graduations(axis)) {
    out.push_back('\n');
    AppendText(out, value, separator);
  }
}

}  // namespace korvane::control
