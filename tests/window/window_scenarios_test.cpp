// The scenario table through the real window, offscreen: real clicks, pasted texts, the window's
// own resize and locale events, and its error boxes answered with OK or Esc.
#include <QCoreApplication>

#include "application_title.h"
#include "case_name.h"
#include "decimal_separator.h"
#include "qt_scenario_window.h"
#include "window_fixture.h"

namespace korvane::testing {
namespace {

class WindowScenarios : public WindowTest, public ::testing::WithParamInterface<Scenario> {
 protected:
  void TearDown() override {
    qputenv("LC_NUMERIC", "fr_FR.UTF-8");
    WindowTest::TearDown();
    SetDecimalSeparator(U",");
  }
};

TEST_P(WindowScenarios, ShowWhatTheDesktopShows) {
  QtWindow window(*w, boxes);
  Play(window, GetParam());
  ExpectShows(GetParam(), window.Show(),
              control::TitleFromProgramPath(QCoreApplication::applicationFilePath().toStdString()));
  EXPECT_EQ(boxes.leftOpenByEscape, 0) << "Esc left a box open";
}

INSTANTIATE_TEST_SUITE_P(RunControl, WindowScenarios, ::testing::ValuesIn(Scenarios()), CaseName());

}  // namespace
}  // namespace korvane::testing
