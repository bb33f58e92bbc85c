#include "boule_state.h"

namespace korvane {

namespace {

// Each step of the arithmetic stops at its own first error, so the message names the operation
// that failed and nothing after it runs.
Extended Checked(Extended r) {
  RaiseFpErrors();
  return r;
}

Extended Ext(double d) {
  return ExtFromDouble(d);
}

}  // namespace

double StoreDouble(Extended value) {
  ClearFpErrors();
  const double d = ToDouble(value);
  RaiseFpErrors();
  return d;
}

void Advance(TBouleState& s) {
  s.X1 = StoreDouble(Add(Ext(s.X1), Ext(s.V1)));
  s.X2 = StoreDouble(Add(Ext(s.X2), Ext(s.V2)));
}

bool InContact(const TBouleState& s, std::int32_t width1) {
  const Extended reach = Add(Div(ExtFromInt(width1), ExtFromInt(kPixelsPerMetre)), Ext(s.X1));
  return GreaterEq(reach, Ext(s.X2));
}

void ApplyImpact(TBouleState& s) {
  ClearFpErrors();
  const Extended a = Ext(s.V1);
  const Extended c = Ext(s.V2);
  const Extended one = ExtFromInt(1);
  const Extended two = ExtFromInt(2);
  const Extended e = Checked(Div(Ext(s.M1), Ext(s.M2)));
  const Extended ePlus1 = Add(e, one);

  const Extended n1 = Add(Mul(two, c), Mul(Sub(e, one), a));
  s.V1 = StoreDouble(Checked(Div(n1, ePlus1)));

  const Extended n2 = Add(Mul(Mul(two, e), a), Mul(Sub(one, e), c));
  s.V2 = StoreDouble(Checked(Div(n2, ePlus1)));
}

bool Step(TBouleState& s, std::int32_t width1) {
  Advance(s);
  if (!InContact(s, width1))
    return false;
  ApplyImpact(s);
  return true;
}

void TakeSnapshot(TBouleState& s) {
  s.X1Init = s.X1;
  s.X2Init = s.X2;
  s.V1Init = s.V1;
  s.V2Init = s.V2;
}

std::int32_t ToPixels(Extended metres) {
  ClearFpErrors();
  const Extended product = Checked(Mul(metres, ExtFromInt(kPixelsPerMetre)));
  const std::int64_t column = RoundToInt64(product);
  RaiseFpErrors();
  if (column > kMaxColumn)
    return kMaxColumn;
  if (column < -kMaxColumn)
    return -kMaxColumn;
  return static_cast<std::int32_t>(column);
}

bool IsOutOfView(std::int32_t left, std::int32_t width, std::int32_t clientWidth) {
  return left > clientWidth || static_cast<std::int64_t>(left) + width < 0;
}

}  // namespace korvane
