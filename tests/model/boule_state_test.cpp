// One tick of the two-ball model, the impact arithmetic and the screen rules.
#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

#include "boule_state.h"
#include "case_name.h"
#include "errors.h"
#include "ext_testing.h"
#include "number_text.h"

namespace korvane {
namespace {

using testing::Ext;

TBouleState Balls(double x1, double x2, double v1, double v2, double m1, double m2) {
  return {.X1 = x1, .X2 = x2, .V1 = v1, .V2 = v2, .M1 = m1, .M2 = m2};
}

TEST(BouleState, StartsAllZero) {
  const TBouleState s;
  const double* fields = &s.X1;
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(fields[i], 0.0) << i;
  static_assert(sizeof(TBouleState) == 10 * sizeof(double));
}

TEST(Step, MovesBothBallsBeforeTesting) {
  TBouleState s = Balls(1, 5, 0.1, -0.03, 5, 8);
  EXPECT_FALSE(Step(s, 100));
  EXPECT_EQ(s.X1, 1 + 0.1);
  EXPECT_EQ(s.X2, 5 + -0.03);
  EXPECT_EQ(s.V1, 0.1);
}

TEST(Step, ImpactUsesTheRatioFormInExtendedPrecision) {
  // Double intermediates would give V1 = -0.060000000000000005.
  TBouleState s = Balls(3.3, 4.31, 0.1, -0.03, 5, 8);
  EXPECT_TRUE(Step(s, 100));
  EXPECT_EQ(s.V1, -0.06);
  EXPECT_EQ(s.V2, 0.07);
  EXPECT_NEAR(5 * s.V1 + 8 * s.V2, 0.26, 1e-15);
}

TEST(Step, EqualMassesSwapVelocitiesExactly) {
  TBouleState s = Balls(0, 1, 0.123456789, -0.987654321, 2.5, 2.5);
  EXPECT_TRUE(Step(s, 100));
  EXPECT_EQ(s.V1, -0.987654321);
  EXPECT_EQ(s.V2, 0.123456789);
}

TEST(Step, ExactContactCounts) {
  TBouleState s = Balls(0.5, 1.5, 0, 0, 1, 1);  // 1 + 0.5 == 1.5 exactly
  EXPECT_TRUE(Step(s, 100));
  TBouleState apart = Balls(0.5, 1.5, 0, 0, 1, 1);
  EXPECT_FALSE(Step(apart, 99));  // only ball 1's width counts
}

TEST(Step, LighterBallBouncesOffBallAtRest) {
  TBouleState s = Balls(0, 1, 0.3, 0, 1, 4);  // e = 0.25
  EXPECT_TRUE(Step(s, 100));
  EXPECT_EQ(s.V1, ToDouble(Div(Mul(Ext(-0.75L), Ext(0.3L)), Ext(1.25L))));
  EXPECT_EQ(s.V2, ToDouble(Div(Mul(Ext(0.5L), Ext(0.3L)), Ext(1.25L))));
  EXPECT_LT(s.V1, 0);
}

TEST(Step, OverlappingBallsExchangeOnEveryTouchingTick) {
  TBouleState s = Balls(2, 1, 0.01, -0.01, 1, 1);  // ball 1 right of ball 2
  for (int tick = 0; tick < 4; ++tick) {
    const double v1 = s.V1, v2 = s.V2;
    EXPECT_TRUE(Step(s, 100)) << tick;
    EXPECT_EQ(s.V1, v2);
    EXPECT_EQ(s.V2, v1);
  }
}

TEST(Step, BallsAtRestStayAndStillTest) {
  TBouleState s = Balls(0, 0.5, 0, 0, 1, 1);
  EXPECT_TRUE(Step(s, 100));
  EXPECT_EQ(s.X1, 0);
  EXPECT_EQ(s.X2, 0.5);
  TBouleState far = Balls(0, 5, 0, 0, 1, 1);
  EXPECT_FALSE(Step(far, 100));
}

struct MassFailure {
  const char* name;
  double m1, m2, v1, v2;
  const char* message;
};

const MassFailure kMassFailures[] = {
    {"SecondMassZero", 5, 0, 0.1, -0.03, "Floating point division by zero"},
    {"BothMassesZero", 0, 0, 0.1, -0.03, "Invalid floating point operation"},
    {"OppositeMasses", 3, -3, 0.1, -0.03, "Floating point division by zero"},
    {"OppositeMassesSameVelocity", 3, -3, 0.02, 0.02, "Invalid floating point operation"},
};

class MassFailures : public ::testing::TestWithParam<MassFailure> {};

TEST_P(MassFailures, RaiseAfterTheMoveBeforeEitherVelocity) {
  const MassFailure& f = GetParam();
  TBouleState s = Balls(0, 0.95, f.v1, f.v2, f.m1, f.m2);
  const TBouleState before = s;
  try {
    Step(s, 100);
    FAIL() << "no error";
  } catch (const EMathError& e) {
    EXPECT_EQ(e.Message(), f.message);
  }
  EXPECT_EQ(s.X1, before.X1 + before.V1);
  EXPECT_EQ(s.X2, before.X2 + before.V2);
  EXPECT_EQ(s.V1, before.V1);
  EXPECT_EQ(s.V2, before.V2);
}

INSTANTIATE_TEST_SUITE_P(Step, MassFailures, ::testing::ValuesIn(kMassFailures),
                         testing::CaseName());

TEST(Step, ZeroMassWorksUntilTheBallsTouch) {
  TBouleState s = Balls(0, 1.25, 0.1, 0, 5, 0);
  EXPECT_FALSE(Step(s, 100));
  EXPECT_FALSE(Step(s, 100));
  EXPECT_THROW(Step(s, 100), EZeroDivide);  // 0.3 + 1 >= 1.25
  EXPECT_THROW(Step(s, 100), EZeroDivide);  // and on every touching tick after
}

TEST(Step, PositionBeyondADoubleOverflowsAndKeepsItsValue) {
  const double max = std::numeric_limits<double>::max();
  TBouleState s = Balls(max, 5, max, 0, 1, 1);
  EXPECT_THROW(Step(s, 100), EOverflow);
  EXPECT_EQ(s.X1, max);
  EXPECT_EQ(s.X2, 5);  // the rest of the step did not run

  TBouleState second = Balls(0, max, 0, max, 1, 1);
  EXPECT_THROW(Step(second, 100), EOverflow);
  EXPECT_EQ(second.X2, max);
}

TEST(Step, VelocityBeyondADoubleOverflowsAndKeepsItsValue) {
  // Both balls meet at 0; a light ball 1 comes back with about 2c - a = 3e308.
  const double big = 1e308;
  TBouleState s = Balls(big, -big, -big, big, 1e-300, 1);
  EXPECT_THROW(Step(s, 100), EOverflow);
  EXPECT_EQ(s.V1, -big);
  EXPECT_EQ(s.V2, big);
}

TEST(TakeSnapshot, CopiesPositionsAndVelocitiesNotMasses) {
  TBouleState s = Balls(1, 5, 0.1, -0.03, 5, 8);
  TakeSnapshot(s);
  EXPECT_EQ(s.X1Init, 1);
  EXPECT_EQ(s.X2Init, 5);
  EXPECT_EQ(s.V1Init, 0.1);
  EXPECT_EQ(s.V2Init, -0.03);
  Step(s, 100);
  EXPECT_EQ(s.X1Init, 1);
}

struct ColumnCase {
  const char* text;
  std::int32_t column;
};

// Read from the text, never via a double: several of these land a column off otherwise.
const ColumnCase kColumns[] = {
    {"1", 100},
    {"5", 500},
    {"-1,04", -104},
    {"0,125", 12},
    {"0,375", 38},
    {"0,005", 0},
    {"0,015", 2},
    {"0,295", 29},
    {"2,675", 268},
    {"9,355", 935},
    {"9,765", 977},
    {"-0,005", 0},
    {"4,30999999999999", 431},
    {"3", 300},
    {"1,1", 110},
    {"4,97", 497},
    {"-0,125", -12},
    {"0", 0},
};

TEST(ToPixels, RoundsTheExtendedProductHalfToEven) {
  for (const ColumnCase& c : kColumns) {
    EXPECT_EQ(ToPixels(StrToFloat(c.text, ',')), c.column) << c.text;
  }
}

TEST(ToPixels, ColumnsBeyondSixtyFourBitsAreInvalid) {
  EXPECT_THROW(ToPixels(StrToFloat("1E17", ',')), EInvalidOp);
  EXPECT_THROW(ToPixels(StrToFloat("-1E17", ',')), EInvalidOp);
  EXPECT_THROW(ToPixels(StrToFloat("1E400", ',')), EInvalidOp);
  EXPECT_THROW(ToPixels(StrToFloat("1E4931", ',')), EOverflow);  // the product itself overflows
}

TEST(ToPixels, ColumnsBeyondThirtyTwoBitsAreClamped) {
  EXPECT_EQ(ToPixels(StrToFloat("1E16", ',')), MaxColumn);
  EXPECT_EQ(ToPixels(StrToFloat("-22000000", ',')), -MaxColumn);
  EXPECT_EQ(ToPixels(StrToFloat("10737418,24", ',')), MaxColumn);
  EXPECT_EQ(ToPixels(StrToFloat("10737418,23", ',')), MaxColumn - 1);
}

TEST(IsOutOfView, BothBoundsAreStrict) {
  struct Case {
    std::int32_t left, width, client;
    bool out;
  } cases[] = {
      {712, 100, 711, true},       {711, 100, 711, false},       {-101, 100, 711, true},
      {-100, 100, 711, false},     {0, 100, 711, false},         {-104, 100, 711, true},
      {MaxColumn, 100, 711, true}, {-MaxColumn, 100, 711, true}, {5, 0, 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsOutOfView(c.left, c.width, c.client), c.out) << c.left << " " << c.client;
  }
}

}  // namespace
}  // namespace korvane
