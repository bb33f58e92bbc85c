// One extended operation on each back-end in one program: its result as bits and the flags it
// left, for the integer back-end and its references (MPFR, and the x87 unit where
// KORVANE_TEST_X87 says there is one). The differential tests and the fuzz harness share it.
#pragma once

#include <bit>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>

#include "extended_backend_operands.h"
#include "extended_bits.h"
#include "extended/integer.h"
#include "extended/mpfr.h"
#ifdef KORVANE_TEST_X87
#include "extended/x87.h"
#endif

namespace korvane::testing {

// What the operations outside the Extended type's namespace are called in each back-end.
template <class E>
struct Backend;

#define KORVANE_BACKEND_CALLS(ns)                                             \
  template <>                                                                 \
  struct Backend<ns::Extended> {                                              \
    static void Clear() { ns::ClearFpErrors(); }                              \
    static unsigned Flags() { return ns::FpErrorFlags(); }                    \
    static ns::Extended FromBits(ExtBits b) { return ns::ExtFromBits(b); }    \
    static ns::Extended FromDouble(double d) { return ns::ExtFromDouble(d); } \
    static ns::Extended FromInt(std::int64_t i) { return ns::ExtFromInt(i); } \
  };
KORVANE_BACKEND_CALLS(integer)
KORVANE_BACKEND_CALLS(mpfr)
#ifdef KORVANE_TEST_X87
KORVANE_BACKEND_CALLS(x87)
#endif
#undef KORVANE_BACKEND_CALLS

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
    *os << HexBits(o.value) << " flags " << o.flags;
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
  auto truth = [&word](bool r) {
    volatile bool stored = r;  // stored before the flags are read
    word(stored);
  };
  switch (op) {
    case Op::kAdd:
    case Op::kSub:
    case Op::kMul:
    case Op::kDiv:
      o.value = ExtToBits(op == Op::kAdd   ? Add(a, b)
                          : op == Op::kSub ? Sub(a, b)
                          : op == Op::kMul ? Mul(a, b)
                                           : Div(a, b));
      break;
    case Op::kLess:
      truth(Less(a, b));
      break;
    case Op::kGreaterEq:
      truth(GreaterEq(a, b));
      break;
    case Op::kEqual:
      truth(Equal(a, b));
      break;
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

// The integer back-end's outcome and each reference's.
struct Outcomes {
  Outcome integer, mpfr;
#ifdef KORVANE_TEST_X87
  Outcome x87;
#endif
  bool Agree() const {
#ifdef KORVANE_TEST_X87
    if (!(integer == x87))
      return false;
#endif
    return integer == mpfr;
  }
};

inline Outcomes OutcomesOf(Op op, const Operands& in) {
  Outcomes o;
  o.integer = OutcomeOf<integer::Extended>(op, in);
  o.mpfr = OutcomeOf<mpfr::Extended>(op, in);
#ifdef KORVANE_TEST_X87
  o.x87 = OutcomeOf<x87::Extended>(op, in);
#endif
  return o;
}

inline std::string Describe(Op op, const Operands& in, const Outcomes& o) {
  std::ostringstream s;
  auto show = [&s](const char* name, const Outcome& r) {
    s << ", " << name << " " << HexBits(r.value) << " flags " << r.flags;
  };
  s << kOpNames[static_cast<int>(op)] << "(" << HexBits(in.a) << ", " << HexBits(in.b)
    << ", double " << std::hexfloat << in.d << ", int " << std::dec << in.i << ")";
  show("integer", o.integer);
  show("MPFR", o.mpfr);
#ifdef KORVANE_TEST_X87
  show("x87", o.x87);
#endif
  return s.str();
}

}  // namespace korvane::testing
