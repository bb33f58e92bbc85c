// The MPFR back-end against the x87 unit, one operation at a time: the same operands must give
// the same bits and the same error flags, for every operation the model uses.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <type_traits>

#include "extended.h"
#include "extended_backend_operands.h"
#include "extended_mpfr.h"

namespace korvane {
namespace {

static_assert(!std::is_same_v<Extended, mpfr::Extended>, "the native back-end is the model's");

#ifdef KORVANE_LONG_TESTS
constexpr int kPairs = 40'000'000;
#else
constexpr int kPairs = 400'000;
#endif

// What the operations outside the Extended type's namespace are called in each back-end.
template <class E>
struct Backend;

template <>
struct Backend<Extended> {
  static void Clear() { ClearFpErrors(); }
  static unsigned Flags() { return FpErrorFlags(); }
  static Extended FromBits(ExtBits b) { return ExtFromBits(b); }
  static Extended FromDouble(double d) { return ExtFromDouble(d); }
  static Extended FromInt(std::int64_t i) { return ExtFromInt(i); }
};

template <>
struct Backend<mpfr::Extended> {
  static void Clear() { mpfr::ClearFpErrors(); }
  static unsigned Flags() { return mpfr::FpErrorFlags(); }
  static mpfr::Extended FromBits(ExtBits b) { return mpfr::ExtFromBits(b); }
  static mpfr::Extended FromDouble(double d) { return mpfr::ExtFromDouble(d); }
  static mpfr::Extended FromInt(std::int64_t i) { return mpfr::ExtFromInt(i); }
};

enum class Op {
  kAdd,
  kSub,
  kMul,
  kDiv,
  kLess,
  kGreaterEq,
  kEqual,
  kRoundToIntegral,
  kRoundToInt64,
  kToDouble,
  kNeg,
  kAbs,
  kExponent2,
  kClass,
  kFromDouble,
  kFromInt,
};

constexpr const char* kOpNames[] = {"Add",           "Sub",
                                    "Mul",           "Div",
                                    "Less",          "GreaterEq",
                                    "Equal",         "RoundToIntegral",
                                    "RoundToInt64",  "ToDouble",
                                    "Neg",           "Abs",
                                    "Exponent2",     "IsZero/IsNaN/IsInf/SignBit",
                                    "ExtFromDouble", "ExtFromInt"};
constexpr int kOpCount = static_cast<int>(Op::kFromInt) + 1;
static_assert(std::size(kOpNames) == kOpCount);

// One operation's result as bits, and the flags it left.
struct Outcome {
  ExtBits value;
  unsigned flags = 0;
  bool operator==(const Outcome&) const = default;
  friend void PrintTo(const Outcome& o, std::ostream* os) {
    *os << testing::HexBits(o.value) << " flags " << o.flags;
  }
};

// Operands of every kind: two extended values, a double and an integer.
struct Operands {
  ExtBits a, b;
  double d;
  std::int64_t i;
};

template <class E>
Outcome OutcomeOf(Op op, const Operands& in) {
  using B = Backend<E>;
  B::Clear();
  // Made after the clearing, so nothing the operation raises can precede it.
  const E a = B::FromBits(in.a);
  const E b = B::FromBits(in.b);
  Outcome o;
  auto word = [&o](std::uint64_t w) { o.value.significand = w; };
  switch (op) {
    case Op::kAdd:
      o.value = ExtToBits(Add(a, b));
      break;
    case Op::kSub:
      o.value = ExtToBits(Sub(a, b));
      break;
    case Op::kMul:
      o.value = ExtToBits(Mul(a, b));
      break;
    case Op::kDiv:
      o.value = ExtToBits(Div(a, b));
      break;
    case Op::kLess: {
      volatile bool r = Less(a, b);  // stored before the flags are read
      word(r);
      break;
    }
    case Op::kGreaterEq: {
      volatile bool r = GreaterEq(a, b);
      word(r);
      break;
    }
    case Op::kEqual: {
      volatile bool r = Equal(a, b);
      word(r);
      break;
    }
    case Op::kRoundToIntegral:
      o.value = ExtToBits(RoundToIntegral(a));
      break;
    case Op::kRoundToInt64:
      word(static_cast<std::uint64_t>(RoundToInt64(a)));
      break;
    case Op::kToDouble:
      word(std::bit_cast<std::uint64_t>(ToDouble(a)));
      break;
    case Op::kNeg:
      o.value = ExtToBits(Neg(a));
      break;
    case Op::kAbs:
      o.value = ExtToBits(Abs(a));
      break;
    case Op::kExponent2: {
      volatile int r = Exponent2(a);
      word(static_cast<std::uint32_t>(r));
      break;
    }
    case Op::kClass:
      word(unsigned{IsZero(a)} | unsigned{IsNaN(a)} << 1 | unsigned{IsInf(a)} << 2 |
           unsigned{SignBit(a)} << 3);
      break;
    case Op::kFromDouble:
      o.value = ExtToBits(B::FromDouble(in.d));
      break;
    case Op::kFromInt:
      o.value = ExtToBits(B::FromInt(in.i));
      break;
  }
  o.flags = B::Flags();
  return o;
}

std::string Describe(Op op, const Operands& in, const Outcome& x87, const Outcome& mpfr) {
  std::ostringstream s;
  s << kOpNames[static_cast<int>(op)] << "(" << testing::HexBits(in.a) << ", "
    << testing::HexBits(in.b) << ", double " << std::hexfloat << in.d << ", int " << std::dec
    << in.i << "): x87 " << testing::HexBits(x87.value) << " flags " << x87.flags << ", MPFR "
    << testing::HexBits(mpfr.value) << " flags " << mpfr.flags;
  return s.str();
}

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
      const Outcome x87 = OutcomeOf<Extended>(op, in);
      const Outcome mpfr = OutcomeOf<mpfr::Extended>(op, in);
      ASSERT_EQ(x87, mpfr) << Describe(op, in, x87, mpfr);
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
  };
  for (const auto& c : cases) {
    const Operands in{c.a, c.b, 0.0, 0};
    const Outcome x87 = OutcomeOf<Extended>(c.op, in);
    const Outcome mpfr = OutcomeOf<mpfr::Extended>(c.op, in);
    EXPECT_EQ(x87, mpfr) << c.name << ": " << Describe(c.op, in, x87, mpfr);
  }
}

}  // namespace
}  // namespace korvane
