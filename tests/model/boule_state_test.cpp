// One tick of the two-ball model, the impact arithmetic and the screen rules.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <ostream>

#include "boule_state.h"
#include "boule_state_printing.h"
#include "case_name.h"
#include "errors.h"
#include "number_text.h"

namespace korvane {
namespace {

TBouleState Balls(double x1, double x2, double v1, double v2, double m1, double m2) {
  return {.X1 = x1, .X2 = x2, .V1 = v1, .V2 = v2, .M1 = m1, .M2 = m2};
}

TEST(BouleState, StartsAllZero) {
  // Default-initialised, as the run control holds it, over memory that is anything but zero:
  // only the members' own defaults can make each field +0. (TBouleState{} would be zeroed with
  // or without them.)
  alignas(TBouleState) unsigned char memory[sizeof(TBouleState)];
  std::memset(memory, 0xFF, sizeof memory);
  const TBouleState* state = new (memory) TBouleState;
  const struct {
    const char* name;
    double value;
  } fields[] = {{"X1", state->X1},         {"X2", state->X2},         {"V1", state->V1},
                {"V2", state->V2},         {"M1", state->M1},         {"M2", state->M2},
                {"X1Init", state->X1Init}, {"X2Init", state->X2Init}, {"V1Init", state->V1Init},
                {"V2Init", state->V2Init}};
  for (const auto& field : fields)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(field.value), 0u) << field.name;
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

struct ContactCase {
  const char* name;
  double x1, x2;
  std::int32_t width1;
  bool touching;

  friend void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.name; }
};

// The sum width1 / 100 + X1 is an extended one: rounded to a double, or with the width divided
// as an integer, several of these rows would change.
const ContactCase kContacts[] = {
    {"ExactContact", 0.5, 1.5, 100, true},  // 1 + 0.5 == 1.5 exactly
    {"OnlyBallOnesWidthCounts", 0.5, 1.5, 99, false},
    // 1.5 - 2^-54 is held exactly, below 1.5; as a double it would round up to 1.5.
    {"JustShortInExtended", std::nextafter(0.5, 0.0), 1.5, 100, false},
    // 99 / 100 is not 0: the width is divided in extended precision, not as an integer.
    {"FractionOfAMetre", 0.5, 1.49, 99, true},
    {"FractionShort", 0.5, 1.4900000000000002, 99, false},
    {"NegativePositions", -1.5, -0.5, 100, true},
    {"Overlapping", 2, 1, 100, true},
    {"ZeroWidth", 1, 1, 0, true},
};

class Contact : public ::testing::TestWithParam<ContactCase> {};

TEST_P(Contact, ComparesTheExtendedReachWithX2) {
  const ContactCase& c = GetParam();
  const TBouleState s = Balls(c.x1, c.x2, 0, 0, 1, 1);
  EXPECT_EQ(InContact(s, c.width1), c.touching);
  TBouleState moved = s;
  EXPECT_EQ(Step(moved, c.width1), c.touching);  // at rest: Step tests the same positions
}

INSTANTIATE_TEST_SUITE_P(InContact, Contact, ::testing::ValuesIn(kContacts), testing::CaseName());

TEST(Step, LighterBallBouncesOffBallAtRest) {
  TBouleState s = Balls(0, 1, 0.3, 0, 1, 4);  // e = 0.25
  EXPECT_TRUE(Step(s, 100));
  EXPECT_EQ(s.V1, -0x1.70a3d70a3d70ap-3);  // -0.18
  EXPECT_EQ(s.V2, 0x1.eb851eb851eb8p-4);   // 0.12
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

  friend void PrintTo(const MassFailure& f, std::ostream* os) { *os << f.name; }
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

TEST(TakeSnapshot, CopiesPositionsAndVelocitiesAndNothingElse) {
  // Every field its own value, the snapshot's old ones too: a stray write shows in any of them.
  TBouleState s = Balls(1, 5, 0.1, -0.03, 5, 8);
  s.X1Init = 11;
  s.X2Init = 12;
  s.V1Init = 13;
  s.V2Init = 14;
  TakeSnapshot(s);
  TBouleState expected = Balls(1, 5, 0.1, -0.03, 5, 8);
  expected.X1Init = 1;
  expected.X2Init = 5;
  expected.V1Init = 0.1;
  expected.V2Init = -0.03;
  EXPECT_EQ(std::memcmp(&s, &expected, sizeof s), 0) << ::testing::PrintToString(s);
  // A step moves the balls, never the masses or the snapshot.
  Step(s, 100);
  expected.X1 = s.X1;
  expected.X2 = s.X2;
  expected.V1 = s.V1;
  expected.V2 = s.V2;
  EXPECT_EQ(std::memcmp(&s, &expected, sizeof s), 0) << ::testing::PrintToString(s);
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
  EXPECT_EQ(ToPixels(StrToFloat("1E16", ',')), kMaxColumn);
  EXPECT_EQ(ToPixels(StrToFloat("-22000000", ',')), -kMaxColumn);
  EXPECT_EQ(ToPixels(StrToFloat("10737418,24", ',')), kMaxColumn);
  EXPECT_EQ(ToPixels(StrToFloat("10737418,23", ',')), kMaxColumn - 1);
}

TEST(IsOutOfView, BothBoundsAreStrict) {
  struct Case {
    std::int32_t left, width, client;
    bool out;
  } cases[] = {
      {712, 100, 711, true},        {711, 100, 711, false},        {-101, 100, 711, true},
      {-100, 100, 711, false},      {0, 100, 711, false},          {-104, 100, 711, true},
      {kMaxColumn, 100, 711, true}, {-kMaxColumn, 100, 711, true}, {5, 0, 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsOutOfView(c.left, c.width, c.client), c.out) << c.left << " " << c.client;
  }
}

}  // namespace
}  // namespace korvane
