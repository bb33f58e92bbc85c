// The extended layer's roundings and error flags, as compiled at the build's optimisation level:
// a flag test that the compiler moved past its operation would show here.
#include <gtest/gtest.h>

#include <cstdint>

#include "errors.h"
#include "ext_testing.h"
#include "extended.h"

namespace korvane {
namespace {

using testing::X;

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
  const Extended trueMin = X(0x0000, Opaque(std::uint64_t{1}));  // the smallest subnormal
  const Extended tiny = Div(trueMin, ExtFromInt(Opaque(3)));     // underflow to 0
  EXPECT_TRUE(IsZero(tiny));
  Div(ExtFromInt(Opaque(1)), ExtFromInt(Opaque(3)));                  // inexact
  const Extended near1e320 = X(0x3BD7, Opaque(0xFD00B897478238D1u));  // 1e-320 rounded
  EXPECT_EQ(ToDouble(near1e320), 1e-320);                             // a subnormal double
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
  EXPECT_SAME_BITS(Add(one, halfUlp), one);              // ties to even: stays 1
  const Extended odd = Add(one, ExtFromParts(false, 1, -63));
  EXPECT_SAME_BITS(odd, X(0x3FFF, 0x8000000000000001));
  EXPECT_SAME_BITS(Add(odd, halfUlp), X(0x3FFF, 0x8000000000000002));  // up to even
}

TEST(ExtendedRounding, RoundToIntegralHalvesToEven) {
  struct Case {
    const char* name;
    Extended in, out;
    std::int64_t integer;
  } cases[] = {
      {"12.5", X(0x4002, 0xC800000000000000), ExtFromInt(12), 12},
      {"13.5", X(0x4002, 0xD800000000000000), ExtFromInt(14), 14},
      {"-0.5", X(0xBFFE, 0x8000000000000000), X(0x8000, 0), 0},  // to -0
      {"37.5", X(0x4004, 0x9600000000000000), ExtFromInt(38), 38},
      {"2.4999", X(0x4000, 0x9FFE5C91D14E3BCD), ExtFromInt(2), 2},
  };
  for (const Case& c : cases) {
    EXPECT_SAME_BITS(RoundToIntegral(c.in), c.out) << c.name;
    EXPECT_EQ(RoundToInt64(c.in), c.integer) << c.name;
  }
}

TEST(PowersOfTen, EveryFactorIsTheCorrectlyRoundedPower) {
  // 10^k correctly rounded to 64 bits, each as its significand and its sign/exponent word.
  const ExtBits small[32] = {
      {0x8000000000000000, 0x3FFF}, {0xA000000000000000, 0x4002}, {0xC800000000000000, 0x4005},
      {0xFA00000000000000, 0x4008}, {0x9C40000000000000, 0x400C}, {0xC350000000000000, 0x400F},
      {0xF424000000000000, 0x4012}, {0x9896800000000000, 0x4016}, {0xBEBC200000000000, 0x4019},
      {0xEE6B280000000000, 0x401C}, {0x9502F90000000000, 0x4020}, {0xBA43B74000000000, 0x4023},
      {0xE8D4A51000000000, 0x4026}, {0x9184E72A00000000, 0x402A}, {0xB5E620F480000000, 0x402D},
      {0xE35FA931A0000000, 0x4030}, {0x8E1BC9BF04000000, 0x4034}, {0xB1A2BC2EC5000000, 0x4037},
      {0xDE0B6B3A76400000, 0x403A}, {0x8AC7230489E80000, 0x403E}, {0xAD78EBC5AC620000, 0x4041},
      {0xD8D726B7177A8000, 0x4044}, {0x878678326EAC9000, 0x4048}, {0xA968163F0A57B400, 0x404B},
      {0xD3C21BCECCEDA100, 0x404E}, {0x84595161401484A0, 0x4052}, {0xA56FA5B99019A5C8, 0x4055},
      {0xCECB8F27F4200F3A, 0x4058}, {0x813F3978F8940984, 0x405C}, {0xA18F07D736B90BE5, 0x405F},
      {0xC9F2C9CD04674EDF, 0x4062}, {0xFC6F7C4045812296, 0x4065},
  };
  for (int k = 0; k < 32; ++k)
    EXPECT_SAME_BITS(TenPowerFactor(k), ExtFromBits(small[k])) << "10^" << k;
  const ExtBits by32[16] = {
      {0x8000000000000000, 0x3FFF}, {0x9DC5ADA82B70B59E, 0x4069}, {0xC2781F49FFCFA6D5, 0x40D3},
      {0xEFB3AB16C59B14A3, 0x413D}, {0x93BA47C980E98CE0, 0x41A8}, {0xB616A12B7FE617AA, 0x4212},
      {0xE070F78D3927556B, 0x427C}, {0x8A5296FFE33CC930, 0x42E7}, {0xAA7EEBFB9DF9DE8E, 0x4351},
      {0xD226FC195C6A2F8C, 0x43BB}, {0x81842F29F2CCE376, 0x4426}, {0x9FA42700DB900AD2, 0x4490},
      {0xC4C5E310AEF8AA17, 0x44FA}, {0xF28A9C07E9B09C59, 0x4564}, {0x957A4AE1EBF7F3D4, 0x45CF},
      {0xB83ED8DC0795A262, 0x4639},
  };
  for (int j = 1; j < 16; ++j)
    EXPECT_SAME_BITS(TenPowerFactor(32 * j), ExtFromBits(by32[j])) << "10^" << 32 * j;
  const ExtBits by512[10] = {
      {0x8000000000000000, 0x3FFF}, {0xE319A0AEA60E91C7, 0x46A3}, {0xC976758681750C17, 0x4D48},
      {0xB2B8353B3993A7E4, 0x53ED}, {0x9E8B3B5DC53D5DE5, 0x5A92}, {0x8CA554C020A1F0A6, 0x6137},
      {0xF9895D25D88B5A8B, 0x67DB}, {0xDD5DC8A2BF27F3F8, 0x6E80}, {0xC46052028A20979B, 0x7525},
      {0xAE3511626ED559F0, 0x7BCA},
  };
  for (int j = 1; j < 10; ++j)
    EXPECT_SAME_BITS(TenPowerFactor(512 * j), ExtFromBits(by512[j])) << "10^" << 512 * j;
}

TEST(PowersOfTen, ScalingAppliesUpToThreeRoundedFactors) {
  // 10^-330 as 1 / 10^10 / 10^320 / 10^0: each quotient rounded on its own.
  const Extended expected = Div(Div(ExtFromInt(1), TenPowerFactor(10)), TenPowerFactor(320));
  EXPECT_SAME_BITS(ScaleByPowerOfTen(ExtFromInt(1), -330), expected);
  const Extended up =
      Mul(Mul(Mul(ExtFromInt(3), TenPowerFactor(7)), TenPowerFactor(480)), TenPowerFactor(512));
  EXPECT_SAME_BITS(ScaleByPowerOfTen(ExtFromInt(3), 999), up);
  EXPECT_SAME_BITS(ScaleByPowerOfTen(ExtFromInt(3), 0), ExtFromInt(3));
}

TEST(PowersOfTen, AnIntegerTimesASmallPowerIsOneRoundedProductOrQuotient) {
  // Integers of every width, with low bits that a misplaced rounding or exponent would show.
  const std::uint64_t integers[] = {
      1,
      7,
      999'999'999'999'999,
      123'456'789'012'345'678,
      0x8000000000000000,
      0x8000000000000001,
      0xFFFFFFFFFFFFFFFE,
      0xFFFFFFFFFFFFFFFF,
  };
  for (std::uint64_t n : integers) {
    const Extended value = ExtFromParts(false, n, 0);
    for (int k = -31; k < 32; ++k) {
      const Extended expected =
          k < 0 ? Div(value, TenPowerFactor(-k)) : Mul(value, TenPowerFactor(k));
      EXPECT_SAME_BITS(ScaledIntegerByPowerOfTen(n, k), expected) << n << " x 10^" << k;
      EXPECT_SAME_BITS(ScaleByPowerOfTen(value, k), expected) << n << " x 10^" << k;
    }
  }
}

}  // namespace
}  // namespace korvane
