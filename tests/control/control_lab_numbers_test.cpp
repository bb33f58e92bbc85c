// The lab's numbers and texts: the table of before and after the impact for the design run, bit
// for bit; the clock; which note the fields' texts give and what it says the run will do; where
// the download's run stopped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "before_after.h"
#include "case_name.h"
#include "decimal_separator.h"
#include "ext_testing.h"
#include "headless_run.h"
#include "lab_download.h"
#include "lab_notes.h"
#include "number_text.h"
#include "run_clock.h"
#include "run_state.h"

namespace korvane::testing {
namespace {

using control::BeforeAfterTable;
using control::RunRow;
using control::RunTexts;

class LabNumbers : public ::testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator(U","); }
  void TearDown() override { SetDecimalSeparator(U","); }
};

std::string Text(Extended value) {
  return FloatToStr(value, U',');
}

// The design run's row 0 and the row of its last impact, as the window's record has them.
struct BeforeAndAfter {
  TBouleState before, after;
};
BeforeAndAfter DesignRun(const RunTexts& texts = control::DesignTexts()) {
  std::vector<RunRow> rows;
  control::PlayRun(texts, 200, [&](const RunRow& row) { rows.push_back(row); });
  BeforeAndAfter run{rows.at(0).state, {}};
  for (const RunRow& row : rows)
    if (row.impact)
      run.after = row.state;
  return run;
}

// Row r of group g: header and its three cells.
std::vector<std::string> RowOf(const BeforeAfterTable& table, int g, int r) {
  const control::BeforeAfterRow& row = table.groups.at(g).rows.at(r);
  return {row.header, row.cells[0], row.cells[1], row.cells[2]};
}

TEST_F(LabNumbers, DesignRunBeforeAndAfterAreTheModelsNumbersAndTheirChange) {
  const BeforeAndAfter run = DesignRun();
  const BeforeAfterTable table = control::BeforeAfter(&run.before, &run.after);
  EXPECT_EQ(table.caption, "Avant et apr\u00e8s le choc");
  EXPECT_EQ(table.headers[1], "Avant le choc");
  EXPECT_EQ(table.headers[2], "Apr\u00e8s le choc");
  ASSERT_EQ(table.groups.size(), 3u);
  EXPECT_EQ(table.groups[0].name, "Boule 1");
  EXPECT_EQ(table.groups[1].name, "Boule 2");
  EXPECT_EQ(table.groups[2].name, "Total");

  // Each value as the model computes it, written from its bits (an independent computation of
  // the same roundings, in exact rationals rounded to 64 bits at each step).
  const std::vector<std::vector<std::string>> expected[] = {
      {
          {"Masse M1 (kg)", "5", "5", "0"},
          {"Vitesse V1 (m/s)", "0,1", "-0,06", Text(X(0xBFFC, 0xA3D70A3D70A3D800))},
          {"Quantit\u00e9 de mouvement p1 = M1 \u00d7 V1 (kg\u00b7m/s)",
           Text(X(0x3FFE, 0x8000000000000200)), Text(X(0xBFFD, 0x9999999999999800)),
           Text(X(0xBFFE, 0xCCCCCCCCCCCCCE00))},
          {"\u00c9nergie cin\u00e9tique Ec1 = M1 \u00d7 V1\u00b2 / 2 (J)",
           Text(X(0x3FF9, 0xCCCCCCCCCCCCD333)), Text(X(0x3FF8, 0x9374BC6A7EF9D810)),
           Text(X(0xBFF9, 0x83126E978D4FE72B))},
      },
      {
          {"Masse M2 (kg)", "8", "8", "0"},
          {"Vitesse V2 (m/s)", "-0,03", "0,07", Text(X(0x3FFB, 0xCCCCCCCCCCCCD000))},
          {"Quantit\u00e9 de mouvement p2 = M2 \u00d7 V2 (kg\u00b7m/s)",
           Text(X(0xBFFC, 0xF5C28F5C28F5C000)), Text(X(0x3FFE, 0x8F5C28F5C28F6000)),
           Text(X(0x3FFE, 0xCCCCCCCCCCCCD000))},
          {"\u00c9nergie cin\u00e9tique Ec2 = M2 \u00d7 V2\u00b2 / 2 (J)",
           Text(X(0x3FF6, 0xEBEDFA43FE5C8CE7)), Text(X(0x3FF9, 0xA0902DE00D1B7A10)),
           Text(X(0x3FF9, 0x83126E978D4FE873))},
      },
      {
          {"Masse M1 + M2 (kg)", "13", "13", "0"},
          // Both 0,26, one ulp apart: the change is 2^-55, the impact's rounding.
          {"Quantit\u00e9 de mouvement p = p1 + p2 (kg\u00b7m/s)",
           Text(X(0x3FFD, 0x851EB851EB852400)), Text(X(0x3FFD, 0x851EB851EB852800)),
           Text(X(0x3FC8, 0x8000000000000000))},
          {"\u00c9nergie cin\u00e9tique Ec = Ec1 + Ec2 (J)", Text(X(0x3FF9, 0xEA4A8C154C9864D0)),
           Text(X(0x3FF9, 0xEA4A8C154C986618)), Text(X(0x3FC2, 0xA400000000000000))},
      },
  };
  for (int g = 0; g < 3; ++g) {
    ASSERT_EQ(table.groups[g].rows.size(), expected[g].size()) << g;
    for (int r = 0; r < static_cast<int>(expected[g].size()); ++r)
      EXPECT_EQ(RowOf(table, g, r), expected[g][r]) << g << " " << r;
  }
  // As the window writes them: the residues are far below the 15 digits of the values.
  EXPECT_EQ(RowOf(table, 2, 1)[1], "0,26");
  EXPECT_EQ(RowOf(table, 2, 1)[3], "2,77555756156289E-17");
  EXPECT_EQ(RowOf(table, 2, 2)[3], "5,55653613398821E-19");
}

TEST_F(LabNumbers, ANumberMissingLeavesItsCellsEmpty) {
  const BeforeAndAfter run = DesignRun();
  const std::string none = control::kNoNumber;
  struct Case {
    const TBouleState *before, *after;
    std::vector<std::string> speed1;
  };
  const Case cases[] = {
      {nullptr, nullptr, {"Vitesse V1 (m/s)", none, none, none}},       // no Start
      {&run.before, nullptr, {"Vitesse V1 (m/s)", "0,1", none, none}},  // no impact yet
  };
  for (const Case& c : cases) {
    const BeforeAfterTable table = control::BeforeAfter(c.before, c.after);
    EXPECT_EQ(RowOf(table, 0, 1), c.speed1);
    EXPECT_EQ(RowOf(table, 2, 1)[3], none);
  }
}

TEST_F(LabNumbers, ChangesFollowTheSeparator) {
  SetDecimalSeparator(U".");
  const BeforeAndAfter run = DesignRun({"1", "5", "0.1", "5", "8", "-0.03"});
  const BeforeAfterTable table = control::BeforeAfter(&run.before, &run.after);
  EXPECT_EQ(RowOf(table, 0, 1),
            (std::vector<std::string>{"Vitesse V1 (m/s)", "0.1", "-0.06", "-0.16"}));
  EXPECT_EQ(RowOf(table, 2, 1)[3], "2.77555756156289E-17");
}

TEST_F(LabNumbers, ClockGivesTimeAndTick) {
  struct Case {
    std::int64_t tick;
    const char* text;
  };
  for (const Case c :
       {Case{0, "t = 0 s \u2014 pas 0"}, Case{1, "t = 0,01 s \u2014 pas 1"},
        Case{37, "t = 0,37 s \u2014 pas 37"}, Case{98, "t = 0,98 s \u2014 pas 98"},
        Case{100, "t = 1 s \u2014 pas 100"}, Case{99999, "t = 999,99 s \u2014 pas 99999"}})
    EXPECT_EQ(control::ClockText(c.tick), c.text) << c.tick;
  SetDecimalSeparator(U".");
  EXPECT_EQ(control::ClockText(37), "t = 0.37 s \u2014 pas 37");
}

TEST(LabNotesWhen, BeforeANewRunOnly) {
  using control::RunState;
  EXPECT_TRUE(control::GivesNotes(RunState::kIdle, false));
  EXPECT_TRUE(control::GivesNotes(RunState::kPaused, true));
  EXPECT_FALSE(control::GivesNotes(RunState::kPaused, false));  // Stop: Start resumes
  EXPECT_FALSE(control::GivesNotes(RunState::kRunning, false));
  EXPECT_FALSE(control::GivesNotes(RunState::kEnded, false));
}

struct NoteCase {
  std::string name;
  RunTexts texts;
  std::string note;
};

RunTexts Design(void (*change)(RunTexts&)) {
  RunTexts texts = control::DesignTexts();
  change(texts);
  return texts;
}

const std::string kLeftOf =
    "La boule 1 ne part pas \u00e0 gauche de la boule 2 : X1 + 1 > X2, et chaque image fait 1 m "
    "de large. ";

const NoteCase kNoteCases[] = {
    {"DesignTexts", control::DesignTexts(), ""},
    // Touching exactly is no overlap: the run's first move makes it one, as any approach does.
    {"TouchingAtStart", Design([](RunTexts& t) { t.x1 = "4"; }), ""},
    {"PositiveMasses", Design([](RunTexts& t) { t.m1 = "0,001"; }), ""},
    // Ball 1 right of ball 2: the impact on every tick, the velocities swapping back and forth,
    // until both have left the view.
    {"BallOneRightOfBallTwo", Design([](RunTexts& t) {
       t.x1 = "6";
       t.x2 = "2";
     }),
     kLeftOf +
         "Au Start, le choc sera appliqu\u00e9 \u00e0 chaque pas o\u00f9 elles se touchent : 260 "
         "fois, du pas 1 au pas 260, et apr\u00e8s le dernier V1 = 0,1 et V2 = -0,03."},
    // Half a metre of overlap, ball 1 still left of ball 2: each impact turns them towards
    // each other again before they are apart, and they stay together until both are out of view.
    {"Overlapping", Design([](RunTexts& t) { t.x1 = "4,5"; }),
     kLeftOf +
         "Au Start, le choc sera appliqu\u00e9 \u00e0 chaque pas o\u00f9 elles se touchent : 131 "
         "fois, du pas 1 au pas 131, et apr\u00e8s le dernier V1 = -0,06 et V2 = 0,07."},
    // e = M1 / M2 divides by zero on the first touching tick, before either velocity changes.
    {"MassTwoZero", Design([](RunTexts& t) { t.m2 = "0"; }),
     "La masse M2 est nulle. Au pas 24, la fen\u00eatre affichera \u00ab\u00a0Floating point "
     "division by zero.\u00a0\u00bb et la course se mettra en pause."},
    // e = 0: V1 = 2c - a, V2 = c, the other ball not slowed.
    {"MassOneZero", Design([](RunTexts& t) { t.m1 = "0"; }),
     "La masse M1 est nulle. Au Start, le choc sera appliqu\u00e9 une fois, au pas 24 : V1 "
     "deviendra -0,16 et V2 restera -0,03."},
    // Too small for a double: stored as 0, as Start would.
    {"MassOneUnderflows", Design([](RunTexts& t) { t.m1 = "1E-400"; }),
     "La masse M1 est nulle. Au Start, le choc sera appliqu\u00e9 une fois, au pas 24 : V1 "
     "deviendra -0,16 et V2 restera -0,03."},
    // e = -0,625: both balls leave to the left, the momentum -0,74 kept.
    {"MassOneNegative", Design([](RunTexts& t) { t.m1 = "-5"; }),
     "La masse M1 est n\u00e9gative. Au Start, le choc sera appliqu\u00e9 une fois, au pas 24 : "
     "V1 deviendra -0,593333333333333 et V2 deviendra -0,463333333333333."},
    // M1 = -M2: e + 1 = 0.
    {"MassesOpposite", Design([](RunTexts& t) { t.m1 = "-8"; }),
     "La masse M1 est n\u00e9gative. Au pas 24, la fen\u00eatre affichera \u00ab\u00a0Floating "
     "point division by zero.\u00a0\u00bb et la course se mettra en pause."},
    // 0 / 0.
    {"BothMassesZero", Design([](RunTexts& t) {
       t.m1 = "0";
       t.m2 = "0";
     }),
     "La masse M1 est nulle. La masse M2 est nulle. Au pas 24, la fen\u00eatre affichera "
     "\u00ab\u00a0Invalid floating point operation.\u00a0\u00bb et la course se mettra en pause."},
    {"NeverTouching", Design([](RunTexts& t) {
       t.m2 = "0";
       t.v1 = "0";
       t.v2 = "0";
     }),
     "La masse M2 est nulle. Au Start, les boules ne se toucheront pas. La course ne finira pas "
     "d'elle-m\u00eame dans les 10\u00a0000 premiers pas."},
    // A text Start cannot read: the window's own box says so, and the note only what it can.
    {"UnreadableText", Design([](RunTexts& t) {
       t.m2 = "0";
       t.v2 = "abc";
     }),
     "La masse M2 est nulle."},
    {"UnreadablePosition", Design([](RunTexts& t) { t.x1 = "abc"; }), ""},
};

class LabNote : public LabNumbers, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(LabNote, SaysWhatTheRunWillDo) {
  EXPECT_EQ(control::LabNote(GetParam().texts), GetParam().note);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabNote, ::testing::ValuesIn(kNoteCases), CaseName());

TEST(LabDownload, SaysWhereTheFilesRunStopped) {
  using control::HeadlessResult;
  using control::RunOutcome;
  const std::string message = "Floating point division by zero.";
  struct Case {
    HeadlessResult result;
    std::string line;
  };
  const Case cases[] = {
      {{RunOutcome::kEnded, "", 99}, ""},
      {{RunOutcome::kFailed, message, 24},
       "La course s'arr\u00eate au pas 24 sur le message \u00ab\u00a0" + message +
           "\u00a0\u00bb : le fichier s'arr\u00eate l\u00e0."},
      {{RunOutcome::kFailed, "'abc' is not a valid floating point value.", 0},
       "La course ne part pas, sur le message \u00ab\u00a0'abc' is not a valid floating point "
       "value.\u00a0\u00bb : le fichier n'a que sa ligne d'en-t\u00eate."},
      {{RunOutcome::kCutShort, "", control::kDownloadRows},
       "La course ne finit pas d'elle-m\u00eame : le fichier s'arr\u00eate au pas 99999."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(control::DownloadLine(c.result), c.line) << c.result.rows;
}

}  // namespace
}  // namespace korvane::testing
