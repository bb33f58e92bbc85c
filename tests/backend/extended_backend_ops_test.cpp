// The integer back-end against its references, the x87 unit (where there is one) and MPFR, one
// operation at a time: the same operands must give the same bits and the same error flags, for
// every operation the model uses.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <type_traits>

#include "extended.h"
#include "extended_backend_operands.h"
#include "extended_backend_outcome.h"

namespace korvane {
namespace {

static_assert(std::is_same_v<Extended, integer::Extended>, "the integer back-end is the model's");

#ifdef KORVANE_LONG_TESTS
// 16 operations a pair: over a billion operations, each compared with every reference.
constexpr int kPairs = 64'000'000;
#else
constexpr int kPairs = 400'000;
#endif

using testing::Describe;
using testing::kOpCount;
using testing::Op;
using testing::Operands;
using testing::Outcomes;
using testing::OutcomesOf;

TEST(ExtendedBackends, EveryOperationGivesTheSameBitsAndFlags) {
  testing::OperandSource source(20240611);
  long operations = 0;
  for (int n = 0; n < kPairs; ++n) {
    Operands in;
    in.a = source.Next();
    in.b = source.Partner(in.a);
    in.d = source.NextDouble();
    in.i = source.NextInt();
    for (int k = 0; k < kOpCount; ++k) {
      const Op op = static_cast<Op>(k);
      const Outcomes o = OutcomesOf(op, in);
      ASSERT_TRUE(o.Agree()) << Describe(op, in, o);
      ++operations;
    }
  }
  RecordProperty("operations", std::to_string(operations));
  std::cout << operations << " operations compared\n";
}

// The cases a random search could miss, each named.
TEST(ExtendedBackends, EdgeCasesGiveTheSameBitsAndFlags) {
  constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
  const ExtBits one{kTop, kExtBias}, minusOne{kTop, kExtSignBit | kExtBias};
  const ExtBits zero{0, 0}, minusZero{0, kExtSignBit}, inf{kTop, kExtMaxBiasedExponent};
  const ExtBits trueMin{1, 0}, maxFinite{~std::uint64_t{0}, kExtMaxBiasedExponent - 1};
  const ExtBits half{kTop, kExtBias - 1}, int64Min{kTop, kExtSignBit | (kExtBias + 63)};
  const ExtBits int64Max{~std::uint64_t{0} << 1, kExtBias + 62};
  const ExtBits doubleMax{~std::uint64_t{0x7FF}, kExtBias + 1023};
  const ExtBits doubleTrueMinHalf{kTop, kExtBias - 1075};
  const ExtBits nanA{kTop | (std::uint64_t{3} << 61), kExtMaxBiasedExponent};
  const ExtBits nanB{kTop | (std::uint64_t{1} << 62) | 5, kExtSignBit | kExtMaxBiasedExponent};
  const struct {
    const char* name;
    Op op;
    ExtBits a, b;
  } cases[] = {
      {"OnePlusMinusOneIsPlusZero", Op::kSub, one, one},
      {"MinusZeroPlusMinusZero", Op::kAdd, minusZero, minusZero},
      {"InfMinusInfIsInvalid", Op::kSub, inf, inf},
      {"ZeroTimesInfIsInvalid", Op::kMul, zero, inf},
      {"ZeroOverZeroIsInvalid", Op::kDiv, zero, minusZero},
      {"OneOverMinusZeroDividesByZero", Op::kDiv, one, minusZero},
      {"InfOverZeroIsInfQuietly", Op::kDiv, inf, zero},
      {"MaxPlusMaxOverflows", Op::kAdd, maxFinite, maxFinite},
      {"TrueMinHalvedTiesToZero", Op::kMul, trueMin, half},
      {"TrueMinTimesOneAndAHalf", Op::kMul, trueMin, {kTop | (kTop >> 1), kExtBias}},
      {"NaNsOfEqualPayloadGivePositive",
       Op::kAdd,
       nanA,
       {nanA.significand, kExtSignBit | kExtMaxBiasedExponent}},
      {"LargerPayloadWins", Op::kMul, nanB, nanA},
      {"NaNLessIsInvalid", Op::kLess, nanA, one},
      {"NaNEqualIsQuiet", Op::kEqual, nanA, nanA},
      {"MinusHalfRoundsToMinusZero",
       Op::kRoundToIntegral,
       {kTop, kExtSignBit | (kExtBias - 1)},
       zero},
      {"Int64MinFits", Op::kRoundToInt64, int64Min, zero},
      {"Int64MaxFits", Op::kRoundToInt64, int64Max, zero},
      {"TwoToThe63IsInvalid", Op::kRoundToInt64, {kTop, kExtBias + 63}, zero},
      {"NaNToInt64IsInvalid", Op::kRoundToInt64, nanA, zero},
      {"DoubleMaxStores", Op::kToDouble, doubleMax, zero},
      {"JustAboveDoubleMaxRoundsDown",
       Op::kToDouble,
       {doubleMax.significand | 0x3FF, doubleMax.signExponent},
       zero},
      {"DoubleMaxAndAHalfUnitOverflows",
       Op::kToDouble,
       {doubleMax.significand | 0x400, doubleMax.signExponent},
       zero},
      {"HalfTheLeastDoubleTiesToZero", Op::kToDouble, doubleTrueMinHalf, zero},
      {"AboveHalfTheLeastDoubleRoundsUp", Op::kToDouble, {kTop | 1, kExtBias - 1075}, zero},
      {"NaNStoresItsPayload", Op::kToDouble, nanB, zero},
      {"Exponent2OfZeroIsInvalid", Op::kExponent2, zero, zero},
      {"Exponent2OfTrueMin", Op::kExponent2, trueMin, zero},
      {"MinusOneCompares", Op::kLess, minusOne, minusZero},
      {"ZerosAreEqual", Op::kEqual, zero, minusZero},
      {"OnePlusHalfAUnitTiesToOne", Op::kAdd, one, {kTop, kExtBias - 64}},
      {"OddPlusHalfAUnitTiesUp", Op::kAdd, {kTop | 1, kExtBias}, {kTop, kExtBias - 64}},
      {"AllOnesPlusHalfAUnitCarriesIntoTheNextBinade",
       Op::kAdd,
       {~std::uint64_t{0}, kExtBias},
       {kTop, kExtBias - 64}},
      {"CarryOutOfTheWordTiesToEven", Op::kAdd, {~std::uint64_t{0}, kExtBias}, one},
      {"SumAtTheWidestAlignmentKeepsTheBitsBelow", Op::kAdd, one, {kTop | 1, kExtBias - 63}},
      {"DifferenceAtTheWidestAlignmentBorrows", Op::kSub, one, {kTop | 1, kExtBias - 63}},
      {"CancellationBorrowsIntoTheBitsBelow", Op::kSub, one, {kTop | 1, kExtBias - 1}},
      {"CancellationLeavesOnlyTheBitsBelow", Op::kSub, one, {~std::uint64_t{0}, kExtBias - 1}},
      {"GreatestSubnormalCarriesIntoTheLeastNormal", Op::kAdd, {~std::uint64_t{0} >> 1, 0}, {1, 0}},
      {"SubnormalProductRoundsAtItsOwnPlace",
       Op::kMul,
       {kTop | 0x5555, 40},
       {kTop | (kTop >> 1), kExtBias - 100}},
      {"QuotientTiesNowhere", Op::kDiv, one, {kTop | (kTop >> 1), kExtBias}},
      {"StoreTieToEvenGoesDown", Op::kToDouble, {kTop | 0x400, kExtBias}, zero},
      {"StoreTieToEvenGoesUp", Op::kToDouble, {kTop | 0xC00, kExtBias}, zero},
      {"StoreBelowTheTieGoesDown", Op::kToDouble, {kTop | 0x3FF, kExtBias}, zero},
      {"StoreIntoADoubleSubnormalRoundsOnce", Op::kToDouble, {kTop | 0x7FF, kExtBias - 1050}, zero},
      {"Int64HalfTiesToEven", Op::kRoundToInt64, {std::uint64_t{0xA} << 60, kExtBias + 1}, zero},
      {"Int64MaxPlusAHalfIsInvalid", Op::kRoundToInt64, {~std::uint64_t{0}, kExtBias + 63}, zero},
      {"Int64MinMinusAHalfTiesBack",
       Op::kRoundToInt64,
       {kTop | 1, kExtSignBit | (kExtBias + 63)},
       zero},
      {"PseudoDenormalIsAValue", Op::kAdd, {kTop | 7, 0}, trueMin},
      {"UnnormalIsInvalid", Op::kMul, {kTop >> 1, kExtBias}, one},
      {"PseudoInfinityIsInvalid", Op::kAdd, {0, kExtMaxBiasedExponent}, one},
      {"SignallingNaNIsQuietedWithInvalid", Op::kAdd, {kTop | 1, kExtMaxBiasedExponent}, one},
      {"QuietNaNBeforeSignallingOne",
       Op::kAdd,
       {kTop | 0xFF, kExtMaxBiasedExponent},
       {kTop | (kTop >> 1) | 1, kExtSignBit | kExtMaxBiasedExponent}},
      {"SignallingNaNStoresQuiet",
       Op::kToDouble,
       {kTop | (std::uint64_t{1} << 40), kExtMaxBiasedExponent},
       zero},
  };
  for (const auto& c : cases) {
    const Operands in{c.a, c.b, 0.0, 0};
    const Outcomes o = OutcomesOf(c.op, in);
    EXPECT_TRUE(o.Agree()) << c.name << ": " << Describe(c.op, in, o);
  }
}

// The division by a precomputed reciprocal that scales by the table's powers of ten: the same
// quotient and remainder as the plain 128 / 64 division, at the divisors' and the dividends'
// extremes (where a correction step is taken or skipped) and at random.
TEST(IntegerBackend, DivisionByAReciprocalGivesTheExactQuotientAndRemainder) {
  using integer::detail::Divide;
  using integer::detail::DivideByReciprocal;
  using integer::detail::ReciprocalOf;
  constexpr std::uint64_t kTop = std::uint64_t{1} << 63, kOnes = ~std::uint64_t{0};
  const std::uint64_t divisors[] = {kTop,
                                    kTop + 1,
                                    kOnes,
                                    kOnes - 1,
                                    0xA000000000000000u,
                                    0xDE0B6B3A76400000u,
                                    0xE319A0AEA60E91C7u,
                                    0xAE3511626ED559F0u,
                                    0xC2781F49FFCFA6D5u};
  // Found by search: the estimate one too low even after the first correction, a rare step.
  const struct {
    std::uint64_t d, high, low;
  } secondCorrection[] = {
      {0x96E7366E4FB2A508u, 0x96E7366E4FB2A43Au, 0xF14AF7B98E453F39u},
      {0x839F545889BBB049u, 0x43F03FF82FF49B83u, 0xE876E5EFB136E536u},
      {0x83FC8C1A7E806036u, 0x683D34DA00DCF08Bu, 0xC1A5D1C6B14B77E2u},
  };
  for (const auto& c : secondCorrection) {
    std::uint64_t expected = 0, remainder = 0;
    const std::uint64_t q = Divide(c.high, c.low, c.d, expected);
    EXPECT_EQ(DivideByReciprocal(c.high, c.low, c.d, ReciprocalOf(c.d), remainder), q)
        << std::hex << c.d;
    EXPECT_EQ(remainder, expected) << std::hex << c.d;
  }
  std::mt19937_64 rng(99);
  for (const std::uint64_t d : divisors) {
    const std::uint64_t reciprocal = ReciprocalOf(d);
    const std::uint64_t highs[] = {0, 1, d >> 1, d - 2, d - 1, rng() % d};
    const std::uint64_t lows[] = {0, 1, d - 1, d, kTop, kOnes, rng()};
    for (const std::uint64_t high : highs) {
      for (const std::uint64_t low : lows) {
        std::uint64_t expected = 0, remainder = 0;
        const std::uint64_t q = Divide(high, low, d, expected);
        EXPECT_EQ(DivideByReciprocal(high, low, d, reciprocal, remainder), q)
            << std::hex << high << ":" << low << " / " << d;
        EXPECT_EQ(remainder, expected) << std::hex << high << ":" << low << " / " << d;
      }
    }
    for (int n = 0; n < 100'000; ++n) {
      const std::uint64_t high = rng() % d, low = rng();
      std::uint64_t expected = 0, remainder = 0;
      const std::uint64_t q = Divide(high, low, d, expected);
      ASSERT_EQ(DivideByReciprocal(high, low, d, reciprocal, remainder), q)
          << std::hex << high << ":" << low << " / " << d;
      ASSERT_EQ(remainder, expected) << std::hex << high << ":" << low << " / " << d;
    }
  }
}

}  // namespace
}  // namespace korvane
