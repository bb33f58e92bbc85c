#include "plot_summary.h"

#include "number_text.h"

namespace korvane::control {

namespace {

std::string TickAndTime(const PlotRow& row, char32_t separator) {
  return "pas " + std::to_string(row.tick) + " (t = " + FloatToStr(row.t, separator) + " s)";
}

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
  const auto text = [separator](double value) { return FloatToStr(value, separator); };
  if (rows_ == 0)
    return "Pas encore de course : les courbes se tracent dès Start.";
  if (impacts_ == 0) {
    return "Aucun choc jusqu'au " + TickAndTime(previous_, separator) + " : V1 reste à " +
           text(previous_.v1) + " m/s, V2 à " + text(previous_.v2) + " m/s.";
  }
  const std::string when = impacts_ == 1 ? "Choc au " + TickAndTime(firstImpact_, separator)
                                         : std::to_string(impacts_) + " chocs, du " +
                                               TickAndTime(firstImpact_, separator) + " au " +
                                               TickAndTime(lastImpact_, separator);
  return when + " : V1 passe de " + text(beforeImpact_.v1) + " à " + text(lastImpact_.v1) +
         " m/s, V2 de " + text(beforeImpact_.v2) + " à " + text(lastImpact_.v2) + " m/s.";
}

}  // namespace korvane::control
