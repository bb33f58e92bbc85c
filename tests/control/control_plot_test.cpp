// The plot's rules: its axes' round graduations, and its summary for a screen reader.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "boule_state.h"
#include "plot_axes.h"
#include "plot_summary.h"

namespace {

using korvane::control::AxisCovering;
using korvane::control::Graduations;
using korvane::control::GraduationTexts;
using korvane::control::kMaxIntervals;
using korvane::control::PlotAxis;
using korvane::control::PlotFacts;
using korvane::control::PlotRow;
using korvane::control::TimeAxis;

std::string Joined(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& text : texts)
    all += (all.empty() ? "" : " ") + text;
  return all;
}

// Round steps, as few graduations as the range needs, and every value of the range covered.
TEST(PlotAxes, RoundStepsCoveringTheRange) {
  struct Case {
    double min, max;
    const char* graduations;
  };
  const Case cases[] = {
      {1, 5, "1 2 3 4 5"},
      {-1.04, 9.46000000000002, "-2 0 2 4 6 8 10"},  // the design run's positions
      {-0.06, 0.1, "-0,1 -0,05 0 0,05 0,1"},         // its velocities
      {0.3, 0.9, "0,3 0,4 0,5 0,6 0,7 0,8 0,9"},     // 0,3 / 0,1 is rounded below 3
      {0.1, 0.1, "0,09 0,1 0,11"},                   // one value: a step either side
      {0, 0, "-0,1 0 0,1"},                          // both balls at rest at 0
      {-5, -1, "-5 -4 -3 -2 -1"},
      {-1e-3, 2.5e-3, "-0,001 0 0,001 0,002 0,003"},
      {4.30999999999999, 4.31, "4,30999999999999 4,31"},  // a last-digit step
      {1e6, 1e6 + 1, "1000000 1000000,2 1000000,4 1000000,6 1000000,8 1000001"},
      {-DBL_MAX, DBL_MAX, "-1E308 0 1E308"},  // beyond the range: the largest double as end
      {0, 1e-300, "0 2E-301 4E-301 6E-301 8E-301 1E-300"},
  };
  for (const Case& c : cases) {
    const PlotAxis axis = AxisCovering(c.min, c.max);
    EXPECT_EQ(Joined(GraduationTexts(axis, U',')), c.graduations) << c.min << " " << c.max;
    EXPECT_LE(axis.low, c.min);
    EXPECT_GE(axis.high, c.max);
    EXPECT_LE(axis.intervals, kMaxIntervals);
    EXPECT_TRUE(axis.digit == 1 || axis.digit == 2 || axis.digit == 5);
  }
}

// Time from 0 to a 1-2-5 end: the axis changes a few times per decade of a run, not every tick.
TEST(PlotAxes, TimeFromZeroToARoundEnd) {
  const std::pair<double, const char*> cases[] = {
      {0, "0 0,02 0,04 0,06 0,08 0,1"},  // the shortest axis
      {0.01, "0 0,02 0,04 0,06 0,08 0,1"}, {0.1, "0 0,02 0,04 0,06 0,08 0,1"},
      {0.11, "0 0,05 0,1 0,15 0,2"},       {0.37, "0 0,1 0,2 0,3 0,4 0,5"},
      {0.98, "0 0,2 0,4 0,6 0,8 1"},       {1000, "0 200 400 600 800 1000"},
  };
  for (auto [last, graduations] : cases) {
    EXPECT_EQ(Joined(GraduationTexts(TimeAxis(last), U',')), graduations) << last;
  }
  int changes = 0;
  for (int tick = 1; tick <= 100000; tick++) {
    changes += !(TimeAxis(tick * 0.01) == TimeAxis((tick - 1) * 0.01));
  }
  EXPECT_EQ(changes, 12);  // 0,2 0,5 1 2 5 ... 1000
}

TEST(PlotAxes, LabelsWithTheSeparatorInUse) {
  EXPECT_EQ(Joined(GraduationTexts(AxisCovering(-0.06, 0.1), U'.')), "-0.1 -0.05 0 0.05 0.1");
  EXPECT_EQ(Graduations(AxisCovering(0.3, 0.9)).value[0], 0.3);  // the double nearest the decimal
}

// The design run through the model, row by row as the record holds it.
std::vector<PlotRow> DesignRun() {
  korvane::TBouleState s;
  s.M1 = 5;
  s.M2 = 8;
  s.X1 = 1;
  s.X2 = 5;
  s.V1 = 0.1;
  s.V2 = -0.03;
  std::vector<PlotRow> rows{{0, 0, s.X1, s.X2, s.V1, s.V2, false}};
  for (int tick = 1; tick <= 98; tick++) {
    const bool impact = korvane::Step(s, 100);
    rows.push_back({tick, tick * 0.01, s.X1, s.X2, s.V1, s.V2, impact});
  }
  return rows;
}

TEST(PlotSummary, TheDesignRunTickByTick) {
  const std::vector<PlotRow> rows = DesignRun();
  PlotFacts facts;
  EXPECT_EQ(facts.Summary(U','), "Pas encore de course : les courbes se tracent dès Start.");
  for (int tick = 0; tick <= 23; tick++)
    facts.Take(rows[tick]);
  EXPECT_EQ(facts.Summary(U','),
            "Aucun choc jusqu'au pas 23 (t = 0,23 s) : V1 reste à 0,1 m/s, V2 à -0,03 m/s.");
  facts.Take(rows[24]);
  const char* impact =
      "Choc au pas 24 (t = 0,24 s) : V1 passe de 0,1 à -0,06 m/s, V2 de -0,03 à 0,07 m/s.";
  EXPECT_EQ(facts.Summary(U','), impact);
  for (int tick = 25; tick <= 98; tick++)
    facts.Take(rows[tick]);
  EXPECT_EQ(facts.Summary(U','), impact);
  EXPECT_EQ(facts.Summary(U'.'),
            "Choc au pas 24 (t = 0.24 s) : V1 passe de 0.1 à -0.06 m/s, V2 de -0.03 à 0.07 m/s.");
  EXPECT_EQ(Joined(GraduationTexts(facts.Time(), U',')), "0 0,2 0,4 0,6 0,8 1");
  EXPECT_EQ(Joined(GraduationTexts(facts.Positions(), U',')), "-2 0 2 4 6 8 10");
  EXPECT_EQ(Joined(GraduationTexts(facts.Velocities(), U',')), "-0,1 -0,05 0 0,05 0,1");
}

// A contact over several ticks: before the first impact, after the last.
TEST(PlotSummary, AContactOverSeveralTicks) {
  PlotFacts facts;
  facts.Take({0, 0, 1, 2, 1, 0, false});
  facts.Take({1, 0.01, 2, 2.5, 0.5, 0.5, true});
  facts.Take({2, 0.02, 2.5, 3, 0.25, 0.75, true});
  facts.Take({3, 0.03, 2.75, 3.75, 0, 1, true});
  facts.Take({4, 0.04, 2.75, 4.75, 0, 1, false});
  EXPECT_EQ(facts.Summary(U','),
            "3 chocs, du pas 1 (t = 0,01 s) au pas 3 (t = 0,03 s) : V1 passe de 1 à 0 m/s, V2 de "
            "0 à 1 m/s.");
}

}  // namespace
