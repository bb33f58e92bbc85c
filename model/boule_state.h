// The two balls on one line, one tick at a time, and the rules that tie metres to screen columns.
//
// Positions are the left edges of the pictures in metres; velocities are metres per tick.
// Ball 1 is the left ball: the contact test only looks at ball 1's right edge against X2.
#pragma once

#include <cstdint>

#include "extended.h"

namespace korvane {

inline constexpr int kPixelsPerMetre = 100;

struct TBouleState {
  double X1 = 0;
  double X2 = 0;
  double V1 = 0;
  double V2 = 0;
  double M1 = 0;
  double M2 = 0;
  double X1Init = 0;
  double X2Init = 0;
  double V1Init = 0;
  double V2Init = 0;

  // Field by field, as doubles compare: 0 and -0 are equal, a NaN equals nothing.
  friend bool operator==(const TBouleState&, const TBouleState&) = default;
};

// A value rounded to a double, as every field of the state is stored: beyond a double's range it
// throws EOverflow.
double StoreDouble(Extended value);

// X1 += V1, then X2 += V2, each stored before the next. A sum beyond the range of a double
// throws EOverflow and leaves that position as it was.
void Advance(TBouleState& s);

// width1 / 100 + X1 >= X2: touching, exact contact included. Only ball 1's width counts.
bool InContact(const TBouleState& s, std::int32_t width1);

// The perfectly elastic impact in the mass-ratio form, e = M1 / M2:
//   V1 := (2c + (e - 1) a) / (e + 1),  V2 := (2 e a + (1 - e) c) / (e + 1)
// with a, c the velocities on entry. Throws EZeroDivide or EInvalidOp for unusable masses before
// either velocity changes, EOverflow when a velocity does not fit a double (that one and the
// ones after it are left as they were).
void ApplyImpact(TBouleState& s);

// One tick: Advance, then the impact when the moved balls touch. True when it was applied.
bool Step(TBouleState& s, std::int32_t width1);

// Remembers X1, X2, V1 and V2 as the values of this start; the masses are not part of it.
void TakeSnapshot(TBouleState& s);

// Columns beyond this magnitude are clamped to it: such a picture is far outside any screen, and
// the bound leaves room to add a picture's width without overflowing.
inline constexpr std::int32_t kMaxColumn = 1 << 30;

// The picture's left column for a position read from a text: metres x 100 rounded to a 64-bit
// significand, then to the nearest integer, halves to even ("0,125" -> 12, "0,375" -> 38).
// A product that does not fit a signed 64-bit integer throws EInvalidOp; one that fits 64 but
// not 32 bits gives -kMaxColumn or kMaxColumn.
std::int32_t ToPixels(Extended metres);

// True when the picture lies wholly left of column 0 or wholly right of the client width.
// Both bounds are strict: left == clientWidth and left == -width are still in view.
bool IsOutOfView(std::int32_t left, std::int32_t width, std::int32_t clientWidth);

}  // namespace korvane
