// Whole runs without a window, at several widths: the field texts a run writes, read back to
// place the pictures, as the window does on each tick.
#include <gtest/gtest.h>

#include <string>

#include "boule_state.h"
#include "number_text.h"

namespace korvane {
namespace {

constexpr int kBallWidth = 100;

// The run's texts and state, ticked as the window ticks: each position written as its field
// text, and the pictures placed from those texts.
class HeadlessRun {
 public:
  HeadlessRun() {
    s = {
        .X1 = Read("1"), .X2 = Read("5"), .V1 = Read("0,1"), .V2 = Read("-0,03"), .M1 = 5, .M2 = 8};
  }
  void Tick() {
    ++ticks;
    Step(s, kBallWidth);
    x1 = FloatToStr(s.X1, ',');
    x2 = FloatToStr(s.X2, ',');
  }
  bool BothOut(int clientWidth) const {
    return IsOutOfView(ToPixels(StrToFloat(x1, ',')), kBallWidth, clientWidth) &&
           IsOutOfView(ToPixels(StrToFloat(x2, ',')), kBallWidth, clientWidth);
  }

  std::string x1 = "1", x2 = "5";
  int ticks = 0;

 private:
  static double Read(const char* text) { return ToDouble(StrToFloat(text, ',')); }
  TBouleState s;
};

// The window's own test follows the default run tick by tick at the design width; this one
// checks the end over the range of widths where ball 1 stays in view until it leaves left.
TEST(HeadlessRun, EndIsTick98ForAnyWidthBelow946) {
  for (int width : {345, 600, 711, 945}) {
    HeadlessRun run;
    while (!run.BothOut(width) && run.ticks < 1000)
      run.Tick();
    EXPECT_EQ(run.ticks, 98) << width;
  }
  HeadlessRun wide;  // from 946 on, ball 2 is still in view on tick 98
  while (!wide.BothOut(946) && wide.ticks < 1000)
    wide.Tick();
  EXPECT_GT(wide.ticks, 98);
}

}  // namespace
}  // namespace korvane
