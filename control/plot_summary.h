// What the run's plot shows, gathered row by row as the run is recorded: the range of its
// positions and velocities, its last time, and its impacts; and the plot's one-line summary for
// a screen reader, with the numbers as FloatToStr writes them:
//   "Pas encore de course : les courbes se tracent dès Start."
//   "Aucun choc jusqu'au pas 12 (t = 0,12 s) : V1 reste à 0,1 m/s, V2 à -0,03 m/s."
//   "Choc au pas 24 (t = 0,24 s) : V1 passe de 0,1 à -0,06 m/s, V2 de -0,03 à 0,07 m/s."
//   "3 chocs, du pas 24 (t = 0,24 s) au pas 26 (t = 0,26 s) : V1 passe de 0,1 à -0,06 m/s,
//    V2 de -0,03 à 0,07 m/s."
// A contact can last several ticks, the impact applied on each: the velocities before are those
// of the tick before the first, after those of the last.
#pragma once

#include <cstdint>
#include <string>

#include "plot_axes.h"

namespace korvane::control {

// One tick of the run as the plot takes it.
struct PlotRow {
  std::int64_t tick = 0;
  double t = 0;
  double x1 = 0;
  double x2 = 0;
  double v1 = 0;
  double v2 = 0;
  bool impact = false;
};

class PlotFacts {
 public:
  // The rows in tick order, from the run's first.
  void Take(const PlotRow& row);
  std::int64_t Rows() const { return rows_; }

  // The axes that cover every row taken; before the first row, those of a run at rest at 0.
  PlotAxis Time() const;
  PlotAxis Positions() const;
  PlotAxis Velocities() const;

  std::string Summary(char32_t separator) const;

 private:
  struct Range {
    double min = 0;
    double max = 0;
    void Take(double value, bool first);
  };
  std::int64_t rows_ = 0;
  Range positions_;
  Range velocities_;
  PlotRow previous_;  // the last row taken
  PlotRow beforeImpact_;
  PlotRow firstImpact_;
  PlotRow lastImpact_;
  std::int64_t impacts_ = 0;
};

}  // namespace korvane::control
