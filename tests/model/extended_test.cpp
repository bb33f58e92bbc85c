// The extended layer's roundings and error flags, as compiled at the build's optimisation level:
// a flag test that the compiler moved past its operation would show here.
#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

#include "errors.h"
#include "ext_testing.h"
#include "extended.h"

namespace korvane {
namespace {

using testing::Ext;
using testing::SameBits;

// Values the compiler cannot see through, so nothing is folded at compile time.
template <class T>
T Opaque(T x) {
  volatile T v = x;
  return v;
}

template <class E, class F>
void ExpectRaises(F&& op) {
  ClearFpErrors();
  op();
  EXPECT_THROW(RaiseFpErrors(), E);
}

TEST(ExtendedErrors, DivisionByZeroRaises) {
  ExpectRaises<EZeroDivide>([] { Div(ExtFromInt(Opaque(5)), ExtFromInt(Opaque(0))); });
}

TEST(ExtendedErrors, ZeroOverZeroIsInvalid) {
  ExpectRaises<EInvalidOp>([] { Div(ExtFromInt(Opaque(0)), ExtFromInt(Opaque(0))); });
}

TEST(ExtendedErrors, ProductBeyondTheRangeOverflows) {
  ExpectRaises<EOverflow>([] {
    const Extended big = TenPowerFactor(4608);
    Mul(big, big);
  });
}

TEST(ExtendedErrors, StoringBeyondADoubleOverflows) {
  ExpectRaises<EOverflow>([] { ToDouble(ScaleByPowerOfTen(ExtFromInt(Opaque(2)), 308)); });
}

TEST(ExtendedErrors, IntegerOutOfRangeIsInvalid) {
  ExpectRaises<EInvalidOp>([] { RoundToInt64(ScaleByPowerOfTen(ExtFromInt(Opaque(1)), 19)); });
}

TEST(ExtendedErrors, MessagesHaveNoFinalDot) {
  EXPECT_EQ(EInvalidOp().Message(), "Invalid floating point operation");
  EXPECT_EQ(EZeroDivide().Message(), "Floating point division by zero");
  EXPECT_EQ(EOverflow().Message(), "Floating point overflow");
}

TEST(ExtendedErrors, UnderflowAndInexactDoNotRaise) {
  ClearFpErrors();
  const Extended tiny = Div(Ext(Opaque(LDBL_TRUE_MIN)), ExtFromInt(Opaque(3)));  // underflow to 0
  EXPECT_TRUE(IsZero(tiny));
  Div(ExtFromInt(Opaque(1)), ExtFromInt(Opaque(3)));         // inexact
  EXPECT_DOUBLE_EQ(ToDouble(Ext(Opaque(1e-320L))), 1e-320);  // subnormal double
  EXPECT_NO_THROW(RaiseFpErrors());
}

TEST(ExtendedErrors, ClearingForgetsAnEarlierError) {
  Div(ExtFromInt(Opaque(1)), ExtFromInt(Opaque(0)));
  ClearFpErrors();
  EXPECT_NO_THROW(RaiseFpErrors());
}

TEST(ExtendedRounding, SumsRoundToSixtyFourBitsHalfToEven) {
  const Extended one = ExtFromInt(1);
  const Extended halfUlp = ExtFromParts(false, 1, -64);  // half of 1's ulp: a tie
  EXPECT_TRUE(SameBits(Add(one, halfUlp), one));         // ties to even: stays 1
  const Extended odd = Add(one, ExtFromParts(false, 1, -63));
  EXPECT_TRUE(SameBits(Add(odd, halfUlp), Add(one, ExtFromParts(false, 1, -62))));
}

TEST(ExtendedRounding, RoundToIntegralHalvesToEven) {
  struct Case {
    long double in, out;
  } cases[] = {{12.5L, 12}, {13.5L, 14}, {-0.5L, -0.0L}, {37.5L, 38}, {2.4999L, 2}};
  for (const Case& c : cases) {
    EXPECT_TRUE(SameBits(RoundToIntegral(Ext(c.in)), Ext(c.out))) << static_cast<double>(c.in);
    EXPECT_EQ(RoundToInt64(Ext(c.in)), static_cast<std::int64_t>(c.out));
  }
}

TEST(PowersOfTen, EveryFactorIsTheCorrectlyRoundedPower) {
  // The compiler rounds decimal literals correctly to long double.
  const long double small[32] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,
                                 1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
                                 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L,
                                 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
  for (int k = 0; k < 32; ++k)
    EXPECT_TRUE(SameBits(TenPowerFactor(k), Ext(small[k]))) << k;
  const long double by32[16] = {1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
                                1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L};
  for (int j = 1; j < 16; ++j)
    EXPECT_TRUE(SameBits(TenPowerFactor(32 * j), Ext(by32[j]))) << j;
  const long double by512[10] = {1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
                                 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};
  for (int j = 1; j < 10; ++j)
    EXPECT_TRUE(SameBits(TenPowerFactor(512 * j), Ext(by512[j]))) << j;
}

TEST(PowersOfTen, ScalingAppliesUpToThreeRoundedFactors) {
  // 10^-330 as 1 / 10^10 / 10^320 / 10^0: each quotient rounded on its own.
  const Extended expected = Div(Div(ExtFromInt(1), TenPowerFactor(10)), TenPowerFactor(320));
  EXPECT_TRUE(SameBits(ScaleByPowerOfTen(ExtFromInt(1), -330), expected));
  const Extended up =
      Mul(Mul(Mul(ExtFromInt(3), TenPowerFactor(7)), TenPowerFactor(480)), TenPowerFactor(512));
  EXPECT_TRUE(SameBits(ScaleByPowerOfTen(ExtFromInt(3), 999), up));
  EXPECT_TRUE(SameBits(ScaleByPowerOfTen(ExtFromInt(3), 0), ExtFromInt(3)));
}

}  // namespace
}  // namespace korvane
