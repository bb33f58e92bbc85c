// The plot's axes: round graduations that cover the values drawn. A step is 1, 2 or 5 times a
// power of ten, the smallest that covers the range in at most kMaxIntervals intervals, and the
// axis ends on graduations, so that each label is a short number ("0,25", not "0,2471").
//   AxisCovering(-1.04, 9.46): from -2 to 10 by 2
//   AxisCovering(0.1, 0.1):    from 0,09 to 0,11 by 0,01 (a single value: a step either side)
//   TimeAxis(0.37):            from 0 to 0,5 by 0,1 (time from 0 to a 1-2-5 end: the axis
//                              changes three times per decade of a run, not at every new tick)
// Plain double arithmetic, every operation a correctly rounded IEEE one, and graduations read from
// their decimal texts as the window reads a field: the same axes on every machine.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace korvane::control {

inline constexpr int kMaxIntervals = 6;
// The shortest time axis, a tenth of a second (ten ticks), so that the first ticks get a scale.
inline constexpr double kShortestTime = 0.1;

struct PlotAxis {
  // Graduation k (0 <= k <= intervals) is (first + k) x digit x 10^exponent.
  std::int64_t first = 0;
  int intervals = 1;
  int digit = 1;  // 1, 2 or 5
  int exponent = 0;
  // The axis's ends, the first and last graduations; an end beyond a double's range is the
  // largest double instead.
  double low = 0;
  double high = 1;

  friend bool operator==(const PlotAxis&, const PlotAxis&) = default;
};

// The axis for values from min to max (min <= max, both finite).
PlotAxis AxisCovering(double min, double max);

// The time axis from 0 for a run up to t = last (seconds): 0 to the smallest 1, 2 or 5 x 10^k
// at or beyond last, and at least kShortestTime.
PlotAxis TimeAxis(double last);

// The graduations' values, from low to high, each its decimal value read as a field's text and
// stored; those beyond a double's range are left out.
struct GraduationValues {
  std::array<double, kMaxIntervals + 1> value{};
  int count = 0;
  const double* begin() const { return value.data(); }
  const double* end() const { return value.data() + count; }
};
GraduationValues Graduations(const PlotAxis& axis);

// Their labels, as FloatToStr writes them with this separator.
std::vector<std::string> GraduationTexts(const PlotAxis& axis, char32_t separator);
// The same, each appended to out after a line feed.
void AppendGraduationLines(std::string& out, const PlotAxis& axis, char32_t separator);

}  // namespace korvane::control
