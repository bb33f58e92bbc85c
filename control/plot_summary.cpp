#include "plot_summary.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <span>
#include <string_view>

#include "extended.h"
#include "number_text.h"

namespace korvane::control {

namespace {

// The summary is written into one line of fixed size, without a temporary text to clean up on
// the way: the page's code for it stays small. The longest summary takes about 250 bytes.
class Line {
 public:
  Line& Put(std::string_view text) {
    const std::size_t n = std::min(text.size(), sizeof text_ - size_);
    std::memcpy(text_ + size_, text.data(), n);
    size_ += n;
    return *this;
  }
  Line& Count(std::int64_t n) {
    size_ =
        static_cast<std::size_t>(std::to_chars(text_ + size_, text_ + sizeof text_, n).ptr - text_);
    return *this;
  }
  Line& Number(double value, char32_t separator) {
    if (size_ + kFloatTextCapacity <= sizeof text_)
      size_ += FloatToStr(ExtFromDouble(value), separator,
                          std::span<char, kFloatTextCapacity>(text_ + size_, kFloatTextCapacity));
    return *this;
  }
  Line& TickAndTime(const PlotRow& row, char32_t separator) {
    return Put("pas ").Count(row.tick).Put(" (t = ").Number(row.t, separator).Put(" s)");
  }
  std::string Text() const { return {text_, size_}; }

 private:
  char text_[512];
  std::size_t size_ = 0;
};

}  // namespace

void PlotFacts::Range::Take(double value, bool first) {
  if (first || value < min)
    min = value;
  if (first || value > max)
    max = value;
}

void PlotFacts::Take(const PlotRow& row) {
  const bool first = rows_ == 0;
  positions_.Take(row.x1, first);
  positions_.Take(row.x2, false);
  velocities_.Take(row.v1, first);
  velocities_.Take(row.v2, false);
  if (row.impact) {
    if (impacts_ == 0) {
      beforeImpact_ = first ? row : previous_;
      firstImpact_ = row;
    }
    lastImpact_ = row;
    impacts_++;
  }
  previous_ = row;
  rows_++;
}

PlotAxis PlotFacts::Time() const {
  return TimeAxis(rows_ ? previous_.t : 0);
}

PlotAxis PlotFacts::Positions() const {
  return AxisCovering(positions_.min, positions_.max);
}

PlotAxis PlotFacts::Velocities() const {
  return AxisCovering(velocities_.min, velocities_.max);
}

std::string PlotFacts::Summary(char32_t separator) const {
  Line line;
  if (rows_ == 0)
    return line.Put("Pas encore de course : les courbes se tracent dès Start.").Text();
  if (impacts_ == 0) {
    return line.Put("Aucun choc jusqu'au ")
        .TickAndTime(previous_, separator)
        .Put(" : V1 reste à ")
        .Number(previous_.v1, separator)
        .Put(" m/s, V2 à ")
        .Number(previous_.v2, separator)
        .Put(" m/s.")
        .Text();
  }
  if (impacts_ == 1)
    line.Put("Choc au ").TickAndTime(firstImpact_, separator);
  else
    line.Count(impacts_)
        .Put(" chocs, du ")
        .TickAndTime(firstImpact_, separator)
        .Put(" au ")
        .TickAndTime(lastImpact_, separator);
  return line.Put(" : V1 passe de ")
      .Number(beforeImpact_.v1, separator)
      .Put(" à ")
      .Number(lastImpact_.v1, separator)
      .Put(" m/s, V2 de ")
      .Number(beforeImpact_.v2, separator)
      .Put(" à ")
      .Number(lastImpact_.v2, separator)
      .Put(" m/s.")
      .Text();
}

}  // namespace korvane::control
