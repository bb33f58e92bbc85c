// A whole run without a window: the field texts a run writes, read back to place the pictures,
// exactly as the window does on each tick.
#include <gtest/gtest.h>

#include <string>

#include "boule_state.h"
#include "number_text.h"

namespace korvane {
namespace {

constexpr int kBallWidth = 100;

// The six fields as texts, and the state the run works on.
class HeadlessRun {
 public:
  std::string x1 = "1", m1 = "5", v1 = "0,1", x2 = "5", m2 = "8", v2 = "-0,03";
  TBouleState s;
  int ticks = 0;

  void Start() {
    s.M1 = Read(m1);
    s.M2 = Read(m2);
    s.X1 = Read(x1);
    s.X2 = Read(x2);
    s.V1 = Read(v1);
    s.V2 = Read(v2);
    TakeSnapshot(s);
  }
  // One tick; true when it applied an impact.
  bool Tick() {
    ++ticks;
    const bool impact = Step(s, kBallWidth);
    if (impact) {
      v1 = FloatToStr(s.V1, ',');
      v2 = FloatToStr(s.V2, ',');
    }
    x1 = FloatToStr(s.X1, ',');
    x2 = FloatToStr(s.X2, ',');
    return impact;
  }
  void Reset() {
    v1 = FloatToStr(s.V1Init, ',');
    v2 = FloatToStr(s.V2Init, ',');
    x1 = FloatToStr(s.X1Init, ',');
    x2 = FloatToStr(s.X2Init, ',');
  }
  int Column1() const { return ToPixels(StrToFloat(x1, ',')); }
  int Column2() const { return ToPixels(StrToFloat(x2, ',')); }
  bool Out1(int clientWidth) const { return IsOutOfView(Column1(), kBallWidth, clientWidth); }
  bool Out2(int clientWidth) const { return IsOutOfView(Column2(), kBallWidth, clientWidth); }
  bool BothOut(int clientWidth) const { return Out1(clientWidth) && Out2(clientWidth); }

 private:
  static double Read(const std::string& text) { return ToDouble(StrToFloat(text, ',')); }
};

TEST(HeadlessRun, DefaultRunTickByTick) {
  HeadlessRun run;
  run.Start();
  EXPECT_EQ(run.Column1(), 100);
  EXPECT_EQ(run.Column2(), 500);

  EXPECT_FALSE(run.Tick());
  EXPECT_EQ(run.x1, "1,1");
  EXPECT_EQ(run.x2, "4,97");
  EXPECT_EQ(run.Column1(), 110);
  EXPECT_EQ(run.Column2(), 497);
  run.Tick();
  EXPECT_EQ(run.x1, "1,2");
  EXPECT_EQ(run.x2, "4,94");

  while (run.ticks < 23)
    EXPECT_FALSE(run.Tick()) << run.ticks;
  EXPECT_EQ(run.x2, "4,30999999999999");
  EXPECT_EQ(run.Column2(), 431);

  EXPECT_TRUE(run.Tick());  // tick 24
  EXPECT_EQ(run.v1, "-0,06");
  EXPECT_EQ(run.v2, "0,07");
  EXPECT_EQ(run.x1, "3,4");
  EXPECT_EQ(run.x2, "4,27999999999999");

  EXPECT_FALSE(run.Tick());  // tick 25: apart again, one exchange per encounter
  EXPECT_NEAR(run.s.X1, 3.34, 1e-12);
  EXPECT_NEAR(run.s.X2, 4.35, 1e-12);
}

TEST(HeadlessRun, EndsOnTick98AtTheDesignWidth) {
  HeadlessRun run;
  run.Start();
  int ball2Out = 0;
  while (!run.BothOut(711)) {
    ASSERT_LT(run.ticks, 1000);
    run.Tick();
    if (ball2Out == 0 && run.Out2(711))
      ball2Out = run.ticks;
    EXPECT_FALSE(run.Out1(711) && !run.Out2(711)) << "ball 1 left first on tick " << run.ticks;
  }
  EXPECT_EQ(ball2Out, 65);
  EXPECT_EQ(run.ticks, 98);
  EXPECT_EQ(run.x1, "-1,04");
  EXPECT_EQ(run.x2, "9,46000000000002");
  EXPECT_EQ(run.Column1(), -104);

  run.Reset();
  EXPECT_EQ(run.v1, "0,1");
  EXPECT_EQ(run.v2, "-0,03");
  EXPECT_EQ(run.x1, "1");
  EXPECT_EQ(run.x2, "5");
  EXPECT_EQ(run.Column1(), 100);
  EXPECT_EQ(run.Column2(), 500);
}

TEST(HeadlessRun, EndIsTick98ForAnyWidthBelow946) {
  for (int width : {345, 600, 711, 945}) {  // ball 1 stays in view until it leaves left
    HeadlessRun run;
    run.Start();
    while (!run.BothOut(width))
      run.Tick();
    EXPECT_EQ(run.ticks, 98) << width;
  }
}

TEST(HeadlessRun, ResumeStartsFromTheFifteenDigitTexts) {
  HeadlessRun run;
  run.Start();
  for (int i = 0; i < 10; ++i)
    run.Tick();
  EXPECT_EQ(run.x1, "2");
  EXPECT_EQ(run.x2, "4,7");
  EXPECT_NE(run.s.X1, 2.0);  // the unrounded sum differs from its text

  run.Start();  // a resume reads the fields again and takes a new snapshot
  EXPECT_EQ(run.s.X1, 2.0);
  EXPECT_EQ(run.s.X2, 4.7);
  run.Tick();
  EXPECT_EQ(run.x1, "2,1");
  run.Reset();
  EXPECT_EQ(run.x1, "2");
  EXPECT_EQ(run.x2, "4,7");
}

}  // namespace
}  // namespace korvane
