// A run's record: its numbers in the model's arithmetic, the rows a headless run gives and the
// ones a recorder takes from a run control, and the record as CSV.
#include <gtest/gtest.h>

#include <cfloat>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "control_fakes.h"
#include "decimal_separator.h"
#include "ext_testing.h"
#include "headless_run.h"
#include "number_text.h"
#include "run_csv.h"
#include "run_record.h"
#include "run_recorder.h"

namespace korvane::control {
// Declared in the namespace of RunTexts, where googletest finds it by argument-dependent lookup.
// The order is the one the tables below use for their texts: position, mass, velocity of ball 1,
// then of ball 2.
void PrintTo(const RunTexts& t, std::ostream* os) {
  *os << t.x1 << " " << t.m1 << " " << t.v1 << " " << t.x2 << " " << t.m2 << " " << t.v2;
}
}  // namespace korvane::control

namespace korvane::testing {
namespace {

using control::HeadlessResult;
using control::RunOutcome;
using control::RunRow;
using control::RunTexts;

class RunRecord : public ::testing::Test {
 protected:
  // The separator outlives a test, and both the reading of "0,1" and the texts written depend on
  // it. It is set before each test and put back after, since the CSV test switches to other
  // separators.
  void SetUp() override { SetDecimalSeparator(U","); }
  void TearDown() override { SetDecimalSeparator(U","); }
};

// Runs the texts to their stop and keeps each row handed to the callback. maxRows counts row 0,
// the state before any tick; how the run stopped goes to *result.
std::vector<RunRow> RowsOf(const RunTexts& texts, std::int64_t maxRows, HeadlessResult* result) {
  std::vector<RunRow> rows;
  *result = control::PlayRun(texts, maxRows, [&](const RunRow& row) { rows.push_back(row); });
  return rows;
}

// The design run's state before its impact and after it: M1 = 5, M2 = 8, V1 and V2 as read from
// "0,1" and "-0,03", then as the impact leaves them.
TBouleState DesignState(double v1, double v2) {
  // X1 and X2 keep their defaults: the momentum and energy expected here depend on masses and
  // velocities alone.
  TBouleState s;
  s.M1 = 5;
  s.M2 = 8;
  s.V1 = v1;
  s.V2 = v2;
  return s;
}
// Hexadecimal literals fix every bit of the doubles: 0,1 and -0,03 before the impact, -0,06 and
// 0,07 after it. The expected bits below hold for exactly these values.
const TBouleState kBefore = DesignState(0x1.999999999999ap-4, -0x1.eb851eb851eb8p-6);
const TBouleState kAfter = DesignState(-0x1.eb851eb851eb8p-5, 0x1.1eb851eb851ecp-4);

TEST_F(RunRecord, NumbersRoundEachOperationOnce) {
  // Both 0,26 and 0,0286 as the window writes them, yet one ulp of p and 75 of Ec apart: the
  // impact's own rounding, which the record shows as it is.
  EXPECT_SAME_BITS(control::MomentumOf(kBefore), X(0x3FFD, 0x851EB851EB852400));
  EXPECT_SAME_BITS(control::MomentumOf(kAfter), X(0x3FFD, 0x851EB851EB852800));
  // By hand: 0,5 x 5 x 0,1² + 0,5 x 8 x 0,03² = 0,025 + 0,0036 = 0,0286.
  EXPECT_SAME_BITS(control::KineticEnergyOf(kBefore), X(0x3FF9, 0xEA4A8C154C9864D0));
  EXPECT_SAME_BITS(control::KineticEnergyOf(kAfter), X(0x3FF9, 0xEA4A8C154C986618));
  // The overloads with a mass and a velocity give one ball's share. 5 x 0,1 is 0,5 plus a trailing
  // 0x200, because the double nearest 0,1 lies slightly above it; a product rounded to double
  // would be exactly 0,5 and lose those bits.
  EXPECT_SAME_BITS(control::MomentumOf(kBefore.M1, kBefore.V1), X(0x3FFE, 0x8000000000000200));
  EXPECT_SAME_BITS(control::KineticEnergyOf(kBefore.M1, kBefore.V1), X(0x3FF9, 0xCCCCCCCCCCCCD333));
  // 0xBFFD is the exponent word 0x3FFD with the sign bit set: 5 x -0,06 = -0,3.
  EXPECT_SAME_BITS(control::MomentumOf(kAfter.M1, kAfter.V1), X(0xBFFD, 0x9999999999999800));
  EXPECT_SAME_BITS(control::KineticEnergyOf(kAfter.M1, kAfter.V1), X(0x3FF8, 0x9374BC6A7EF9D810));
  // Masses with full significands, where grouping M1 x (V1 x V1) would round otherwise.
  TBouleState mixed;
  mixed.M1 = 0.7;
  mixed.V1 = 0.3;
  mixed.M2 = 1.3;
  mixed.V2 = -0.11;
  EXPECT_SAME_BITS(control::MomentumOf(mixed), X(0x3FFB, 0x89374BC6A7EF8E4E));
  EXPECT_SAME_BITS(control::KineticEnergyOf(mixed), X(0x3FFA, 0xA13D31B9B66F8E9F));
  EXPECT_SAME_BITS(control::MomentumOf(mixed.M1, mixed.V1), X(0x3FFC, 0xD70A3D70A3D70429));
  EXPECT_SAME_BITS(control::KineticEnergyOf(mixed.M1, mixed.V1), X(0x3FFA, 0x810624DD2F1A9AC1));
  EXPECT_SAME_BITS(control::KineticEnergyOf(mixed.M2, mixed.V2), X(0x3FF8, 0x80DC33721D53CF78));
  EXPECT_EQ(FloatToStr(control::MomentumOf(kAfter), U','), "0,26");
  EXPECT_EQ(FloatToStr(control::KineticEnergyOf(kAfter), U','), "0,0286");
}

TEST_F(RunRecord, TimeIsTheTickInHundredths) {
  // These are the bits of the extended value nearest 0,37. The time is worked out from the tick
  // number, so it carries no error summed up from earlier ticks.
  EXPECT_SAME_BITS(control::TimeOf(37), X(0x3FFD, 0xBD70A3D70A3D70A4));
  EXPECT_EQ(FloatToStr(control::TimeOf(37), U','), "0,37");
  EXPECT_EQ(FloatToStr(control::TimeOf(0), U','), "0");
  EXPECT_EQ(FloatToStr(control::TimeOf(100000), U','), "1000");
  // An extended significand has 64 bits, so even the largest tick number converts exactly before
  // it is scaled.
  EXPECT_EQ(FloatToStr(control::TimeOf(INT64_MAX), U','), "9,22337203685478E16");
}

// Products of doubles fit the extended range: the ends of a double's range raise nothing.
TEST_F(RunRecord, NoFiniteValueRaises) {
  // Every pair of these is tried as mass and velocity. The smallest nonzero energy is near 2^-3222
  // and the largest near 2^3072, both well inside the extended exponent range of about ±16383.
  const double ends[] = {DBL_MAX, -DBL_MAX, DBL_TRUE_MIN, -DBL_TRUE_MIN, 0.0, -0.0};
  for (const double m : ends) {
    for (const double v : ends) {
      TBouleState s;
      s.M1 = s.M2 = m;
      s.V1 = v;
      s.V2 = -v;
      // Floating point error flags stay set until cleared, so without this an error from one pair
      // would be reported for every later pair.
      ClearFpErrors();
      const Extended values[] = {control::MomentumOf(s), control::KineticEnergyOf(s),
                                 control::MomentumOf(m, v), control::KineticEnergyOf(m, v)};
      EXPECT_FALSE(HasFpErrors()) << m << " " << v;
      for (const Extended value : values)
        EXPECT_FALSE(IsInf(value) || IsNaN(value)) << m << " " << v;
    }
  }
  TBouleState most;
  most.M1 = most.M2 = most.V1 = most.V2 = DBL_MAX;
  // Two equal halves add up to DBL_MAX cubed: about 1,7977E308 three times over, hence the
  // exponent 924.
  EXPECT_EQ(FloatToStr(control::KineticEnergyOf(most), U','), "5,80960599536996E924");
}

// Runs without a window, from their texts to how they stop.
struct PlayedRun {
  const char* name;
  RunTexts texts;
  // Counts row 0 as well: the design run's 98 ticks need 99.
  std::int64_t maxRows;
  RunOutcome outcome;
  // One more than the last completed tick, or 0 when the run fails before its row 0.
  std::int64_t rows;
  std::vector<std::int64_t> impacts;  // the ticks that applied it
  // Stays empty for runs that do not fail, so those cases also check that no message is left
  // behind.
  const char* message = "";
};
void PrintTo(const PlayedRun& run, std::ostream* os) {
  *os << run.name;
}

// The first three cases pin the limit: with 99 rows the ending tick 98 is the last one allowed and
// the run counts as ended, with 98 it stops after tick 97 as cut short. The failures differ by
// moment: no row when the texts cannot be taken, row 0 alone when the first tick fails, ticks 0 to
// 23 when the impact on tick 24 fails.
const PlayedRun kPlayedRuns[] = {
    {"TheDesignRun", control::DesignTexts(), 100000, RunOutcome::kEnded, 99, {24}},
    {"EndsOnItsLastAllowedRow", control::DesignTexts(), 99, RunOutcome::kEnded, 99, {24}},
    {"CutOneRowBeforeItsEnd", control::DesignTexts(), 98, RunOutcome::kCutShort, 98, {24}},
    {"VelocitiesAsTypedUntilTheImpact",
     {" 1", "5", "0,10", "5,0", "8", "-3E-2"},
     100000,
     RunOutcome::kEnded,
     99,
     {24}},
    {"AnotherImpact",
     {"0,5", "2", "0,07", "6", "3", "-0,02"},
     100000,
     RunOutcome::kEnded,
     186,
     {51}},
    {"AnImpactOnTheFirstTick",
     {"6", "1", "0,5", "7,1", "1", "0,1"},
     100000,
     RunOutcome::kEnded,
     9,
     {1}},
    {"BothOutOfViewAfterOneTick",
     {"-5", "5", "0,1", "20", "8", "-0,03"},
     100000,
     RunOutcome::kEnded,
     2,
     {}},
    {"ZeroMassFailsAtTheImpact",
     {"1", "5", "0,1", "5", "0", "-0,03"},
     100000,
     RunOutcome::kFailed,
     24,
     {},
     "Floating point division by zero."},
    {"BothAtRestAreCutShort", {"1", "5", "0", "5", "8", "0"}, 500, RunOutcome::kCutShort, 500, {}},
    {"UnreadableAtStart",
     {"1", "5", "abc", "5", "8", "-0,03"},
     100000,
     RunOutcome::kFailed,
     0,
     {},
     "'abc' is not a valid floating point value."},
    {"UnreadableWhileTyping",
     {"1", "5", "0,1", "x", "8", "-0,03"},
     100000,
     RunOutcome::kFailed,
     0,
     {},
     "'x' is not a valid floating point value."},
    {"NoColumnWhileTyping",
     {"1E17", "5", "0,1", "5", "8", "-0,03"},
     100000,
     RunOutcome::kFailed,
     0,
     {},
     "Invalid floating point operation."},
    {"NoColumnOnTheFirstTick",
     {"1", "5", "1E17", "5", "8", "-0,03"},
     100000,
     RunOutcome::kFailed,
     1,
     {},
     "Invalid floating point operation."},
    {"NoRowAsked", control::DesignTexts(), 0, RunOutcome::kCutShort, 0, {}},
};

class PlayedRuns : public RunRecord, public ::testing::WithParamInterface<PlayedRun> {};

TEST_P(PlayedRuns, GiveTheirRowsAndHowTheyStop) {
  const PlayedRun& run = GetParam();
  HeadlessResult result;
  const std::vector<RunRow> rows = RowsOf(run.texts, run.maxRows, &result);
  EXPECT_EQ(result.outcome, run.outcome);
  EXPECT_EQ(result.message, run.message);
  EXPECT_EQ(result.rows, run.rows);
  // Fatal, because the count in the result must match the rows really handed over before they are
  // walked through.
  ASSERT_EQ(static_cast<std::int64_t>(rows.size()), run.rows);
  std::vector<std::int64_t> impacts;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Ticks run from 0 without a gap, so a row's index is its tick.
    EXPECT_EQ(rows[i].tick, static_cast<std::int64_t>(i));
    if (rows[i].impact)
      impacts.push_back(rows[i].tick);
  }
  EXPECT_EQ(impacts, run.impacts);
  // Some runs without rows hold texts such as "abc", which the StrToFloat calls below could not
  // read, and there is no rows[0] to look at.
  if (rows.empty())
    return;
  EXPECT_EQ(rows[0].x1, run.texts.x1);  // row 0: the texts as typed, and the values read
  EXPECT_EQ(rows[0].x2, run.texts.x2);
  EXPECT_EQ(rows[0].v1, run.texts.v1);
  EXPECT_EQ(rows[0].v2, run.texts.v2);
  EXPECT_EQ(rows[0].state.V1, ToDouble(StrToFloat(run.texts.v1)));
  EXPECT_EQ(rows[0].state.M2, ToDouble(StrToFloat(run.texts.m2)));
  for (const RunRow& row : rows) {
    // The empty check comes first to protect impacts[0]. It also means that a run without an
    // impact must keep its typed velocities to the last row: "0,10" is not rewritten as "0,1"
    // until an impact replaces it.
    if (run.impacts.empty() || row.tick < run.impacts[0]) {  // the velocities as typed
      EXPECT_EQ(row.v1, run.texts.v1) << row.tick;
      EXPECT_EQ(row.v2, run.texts.v2) << row.tick;
    }
    // Row 0 is left out because it keeps the typing: "5,0" stays "5,0" there, while FloatToStr
    // writes "5".
    if (row.tick > 0) {  // every position text is the one its value writes
      EXPECT_EQ(row.x1, FloatToStr(row.state.X1)) << row.tick;
      EXPECT_EQ(row.x2, FloatToStr(row.state.X2)) << row.tick;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(RunRecord, PlayedRuns, ::testing::ValuesIn(kPlayedRuns), CaseName());

TEST_F(RunRecord, TheDesignRunRowByRow) {
  HeadlessResult result;
  const std::vector<RunRow> rows = RowsOf(control::DesignTexts(), 100000, &result);
  ASSERT_EQ(rows.size(), 99u);
  const auto texts = [](const RunRow& r) { return r.x1 + " " + r.x2 + " " + r.v1 + " " + r.v2; };
  // A tick moves each ball by its velocity times one: 1 + 0,1 = 1,1 and 5 - 0,03 = 4,97.
  EXPECT_EQ(texts(rows[1]), "1,1 4,97 0,1 -0,03");
  // 5 - 23 x 0,03 is 4,31 on paper. The text shows the rounding gathered by stepping the double 23
  // times, so a position computed directly from the tick would not match.
  EXPECT_EQ(texts(rows[23]), "3,3 4,30999999999999 0,1 -0,03");
  // The impact tick still moves by the old velocities, 3,3 + 0,1 = 3,4, and then changes them. The
  // gap falls from 1,01 to 0,88 on this tick; the new velocities first move the balls on tick 25.
  EXPECT_EQ(texts(rows[24]), "3,4 4,27999999999999 -0,06 0,07");
  EXPECT_EQ(texts(rows[98]), "-1,04 9,46000000000002 -0,06 0,07");
  // Between impacts only the positions change, so the momentum must keep the same bits from the
  // start to tick 23, and the energy from tick 24 to the end.
  EXPECT_SAME_BITS(control::MomentumOf(rows[23].state), control::MomentumOf(kBefore));
  EXPECT_SAME_BITS(control::MomentumOf(rows[24].state), control::MomentumOf(kAfter));
  EXPECT_SAME_BITS(control::KineticEnergyOf(rows[98].state), control::KineticEnergyOf(kAfter));
}

// A recorder over a run control, driven as a user would.
struct RecordedRig : ControlRig {
  // As a member of the derived struct, the recorder is built after the rig and destroyed before
  // it, so the control, parts and state it is given exist for its whole life.
  control::RunRecorder recorder{control, AllParts(), state};
  // Needs at least one row, since back() on an empty vector is undefined. A sample result is "24
  // 3,4 -0,06 impact".
  std::string Last() const {
    const RunRow& r = recorder.Rows().back();
    return std::to_string(r.tick) + " " + r.x1 + " " + r.v1 + (r.impact ? " impact" : "");
  }
};

TEST_F(RunRecord, ARecorderTakesWhatPlayRunGives) {
  HeadlessResult result;
  const std::vector<RunRow> played = RowsOf(control::DesignTexts(), 100000, &result);
  RecordedRig rig;
  rig.btnStart.Click();
  // More ticks than the run needs: it ends on tick 98 and the remaining ones must add no row.
  rig.tmBoule.Elapse(200);
  const std::vector<RunRow>& recorded = rig.recorder.Rows();
  ASSERT_EQ(recorded.size(), played.size());
  for (std::size_t i = 0; i < played.size(); ++i) {
    EXPECT_EQ(recorded[i].tick, played[i].tick);
    EXPECT_EQ(recorded[i].x1 + recorded[i].x2 + recorded[i].v1 + recorded[i].v2,
              played[i].x1 + played[i].x2 + played[i].v1 + played[i].v2);
    EXPECT_EQ(recorded[i].impact, played[i].impact);
    // Compares the values too, since two different doubles can write the same 15-digit text.
    EXPECT_EQ(recorded[i].state, played[i].state);
  }
  EXPECT_EQ(rig.recorder.Tick(), 98);
  EXPECT_EQ(rig.recorder.StartTexts(), control::DesignTexts());
  EXPECT_EQ(control::RowsCsv(recorded), control::RunCsv(control::DesignTexts(), 100000, &result));
  EXPECT_FALSE(rig.recorder.CutShort());
}

#ifdef KORVANE_DESIGN_RUN_CSV
// The page's download and the command line write one file: the design run's, as the command
// line's test expects it byte for byte (tests/command_line/design_run.csv).
TEST_F(RunRecord, TheDownloadIsTheCommandLinesFile) {
  // Binary mode keeps the line ends as they are stored, which a byte for byte comparison needs.
  std::ifstream file(KORVANE_DESIGN_RUN_CSV, std::ios::binary);
  ASSERT_TRUE(file) << KORVANE_DESIGN_RUN_CSV;
  std::ostringstream expected;
  expected << file.rdbuf();
  control::HeadlessResult result;
  EXPECT_EQ(control::RunCsv(control::DesignTexts(), 100000, &result), expected.str());
  EXPECT_EQ(result.outcome, control::RunOutcome::kEnded);
}
#endif

TEST_F(RunRecord, AResumeGoesOnAndAResetBeginsAgain) {
  RecordedRig rig;
  EXPECT_TRUE(rig.recorder.Rows().empty());
  EXPECT_EQ(rig.recorder.StartTexts(), RunTexts{});
  rig.btnStart.Click();
  rig.tmBoule.Elapse(10);
  rig.btnStart.Click();
  // Tick 11 after the timer's ten: 1 + 11 x 0,1 = 2,1.
  rig.control.OneTick();  // a single step is a row too
  EXPECT_EQ(rig.Last(), "11 2,1 0,1");
  rig.edtV1.Paste("0,2");  // read again by the resume, shown by the next row
  rig.edtM1.Paste("6");
  rig.btnStart.Click();
  // Row 0 and ticks 1 to 11: the resume itself adds no row. The next tick then moves by the new
  // velocity, 2,1 + 0,2 = 2,3.
  EXPECT_EQ(rig.recorder.Rows().size(), 12u);
  rig.tmBoule.Elapse();
  EXPECT_EQ(rig.Last(), "12 2,3 0,2");
  EXPECT_EQ(rig.recorder.Rows().back().state.M1, 6);
  EXPECT_EQ(rig.recorder.StartTexts().v1, "0,1");  // the record's first Start's
  rig.btnStart.Click();
  rig.btnReset.Click();  // to the resume's texts; the record stays until the next Start
  EXPECT_EQ(rig.recorder.Rows().size(), 13u);
  EXPECT_EQ(rig.recorder.Tick(), 12);
  rig.edtX1.Paste("1,5");
  rig.btnStart.Click();
  ASSERT_EQ(rig.recorder.Rows().size(), 1u);
  EXPECT_EQ(rig.Last(), "0 1,5 0,2");
  // Reset brought back the texts of the resume, so M1 is 6, V1 is 0,2 and X2 is 4,67 (5 - 11 x
  // 0,03); only X1 was typed after it. The parentheses keep the macro from splitting the braces at
  // their commas.
  EXPECT_EQ(rig.recorder.StartTexts(), (RunTexts{"1,5", "6", "0,2", "4,67", "8", "-0,03"}));
}

TEST_F(RunRecord, AFailedTickIsNoRowAndTheRunGoesOnOnceMended) {
  RecordedRig rig;
  rig.edtM2.Paste("0");
  rig.btnStart.Click();
  // Tick 24 fails and pauses the run, so the rest of the 30 ticks do nothing and the last row is
  // tick 23.
  rig.tmBoule.Elapse(30);
  EXPECT_EQ(rig.Last(), "23 3,3 0,1");
  rig.edtM2.Paste("8");
  rig.btnStart.Click();  // resumes: the same record
  rig.tmBoule.Elapse();
  EXPECT_EQ(rig.Last(), "24 3,4 -0,06 impact");
  rig.edtX1.Paste("abc");  // a Start that cannot read is none
  // This click pauses the running run; the next one tries to resume and cannot read "abc". Neither
  // adds a row, which leaves ticks 0 to 24.
  rig.btnStart.Click();
  rig.btnStart.Click();
  EXPECT_EQ(rig.recorder.Rows().size(), 25u);
}

TEST_F(RunRecord, ALongRunIsCutShort) {
  RecordedRig rig;
  // With both balls at rest the run has no end of its own, so only the recorder's limit stops the
  // rows.
  rig.edtV1.Paste("0");
  rig.edtV2.Paste("0");
  rig.btnStart.Click();
  rig.tmBoule.Elapse(static_cast<int>(control::kMostRecordedRows) + 4);
  EXPECT_EQ(rig.recorder.Rows().size(), control::kMostRecordedRows);
  EXPECT_EQ(rig.recorder.Rows().back().tick,
            static_cast<std::int64_t>(control::kMostRecordedRows) - 1);
  // The tick count goes on past the limit while the rows stop: row 0 takes one place, so the last
  // five ticks are counted but not kept.
  EXPECT_EQ(rig.recorder.Tick(), static_cast<std::int64_t>(control::kMostRecordedRows) + 4);
  EXPECT_TRUE(rig.recorder.CutShort());
  rig.btnStart.Click();
  rig.btnReset.Click();
  rig.btnStart.Click();  // a new record is whole again
  EXPECT_EQ(rig.recorder.Rows().size(), 1u);
  EXPECT_FALSE(rig.recorder.CutShort());
}

TEST_F(RunRecord, FieldSeparatorIsTheOtherOne) {
  // A comma cannot both separate fields and mark decimals, so it gives way to a semicolon only
  // when it is the decimal separator.
  EXPECT_EQ(control::CsvFieldSeparator(U','), ';');
  EXPECT_EQ(control::CsvFieldSeparator(U'.'), ',');
  EXPECT_EQ(control::CsvFieldSeparator(U'\u066B'), ',');  // the Arabic decimal separator
  EXPECT_EQ(control::CsvHeader(';'), "tick;t;X1;X2;V1;V2;choc;p;Ec\n");
  EXPECT_EQ(control::CsvHeader(','), "tick,t,X1,X2,V1,V2,choc,p,Ec\n");
}

TEST_F(RunRecord, TheCsvOfAShortRunWhole) {
  HeadlessResult result;
  // Equal masses swap their velocities on tick 1, from 0,5 and 0,1 to 0,1 and 0,5, so p stays 0,6
  // and Ec 0,125 + 0,005 = 0,13. The choc column holds 1 on the impact's row and is empty on the
  // others.
  EXPECT_EQ(control::RunCsv({"6", "1", "0,5", "7,1", "1", "0,1"}, 100000, &result),
            "tick;t;X1;X2;V1;V2;choc;p;Ec\n"
            "0;0;6;7,1;0,5;0,1;;0,6;0,13\n"
            "1;0,01;6,5;7,2;0,1;0,5;1;0,6;0,13\n"
            "2;0,02;6,6;7,7;0,1;0,5;;0,6;0,13\n"
            "3;0,03;6,7;8,2;0,1;0,5;;0,6;0,13\n"
            "4;0,04;6,8;8,7;0,1;0,5;;0,6;0,13\n"
            "5;0,05;6,9;9,2;0,1;0,5;;0,6;0,13\n"
            "6;0,06;7;9,7;0,1;0,5;;0,6;0,13\n"
            "7;0,07;7,1;10,2;0,1;0,5;;0,6;0,13\n"
            "8;0,08;7,2;10,7;0,1;0,5;;0,6;0,13\n");
  EXPECT_EQ(result.outcome, RunOutcome::kEnded);
  // Applies to reading as well as writing, so the texts passed from here on are typed with the new
  // separator.
  SetDecimalSeparator(U".");
  EXPECT_EQ(control::RunCsv({"6", "1", "0.5", "7.1", "1", "0.1"}, 3, &result),
            "tick,t,X1,X2,V1,V2,choc,p,Ec\n"
            "0,0,6,7.1,0.5,0.1,,0.6,0.13\n"
            "1,0.01,6.5,7.2,0.1,0.5,1,0.6,0.13\n"
            "2,0.02,6.6,7.7,0.1,0.5,,0.6,0.13\n");
  EXPECT_EQ(result.outcome, RunOutcome::kCutShort);
  SetDecimalSeparator(U"\u00B7");  // a separator of two bytes
  // A null result is accepted when the caller does not need to know how the run stopped.
  EXPECT_EQ(control::RunCsv({"6", "1", "0\u00B75", "7\u00B71", "1", "0\u00B71"}, 2, nullptr),
            "tick,t,X1,X2,V1,V2,choc,p,Ec\n"
            "0,0,6,7\u00B71,0\u00B75,0\u00B71,,0\u00B76,0\u00B713\n"
            "1,0\u00B701,6\u00B75,7\u00B72,0\u00B71,0\u00B75,1,0\u00B76,0\u00B713\n");
}

TEST_F(RunRecord, AFailedRunsCsvHoldsTheRowsBeforeItsBox) {
  HeadlessResult result;
  const std::string csv = control::RunCsv({"1", "5", "0,1", "5", "0", "-0,03"}, 100000, &result);
  EXPECT_EQ(result.outcome, RunOutcome::kFailed);
  // The header line and the rows of ticks 0 to 23.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 24);
  // With M2 at 0 only ball 1 counts: p = 5 x 0,1 = 0,5 and Ec = 0,5 x 5 x 0,01 = 0,025.
  EXPECT_TRUE(csv.ends_with("\n23;0,23;3,3;4,30999999999999;0,1;-0,03;;0,5;0,025\n"));
  // A run that fails before row 0 still gives the header line.
  EXPECT_EQ(control::RunCsv({"abc", "5", "0,1", "5", "8", "-0,03"}, 100000, &result),
            "tick;t;X1;X2;V1;V2;choc;p;Ec\n");
}

}  // namespace
}  // namespace korvane::testing
