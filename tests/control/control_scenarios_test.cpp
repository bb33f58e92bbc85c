// The scenario table through the fake front-end parts, no toolkit.
#include <gtest/gtest.h>

#include "case_name.h"
#include "decimal_separator.h"
#include "fake_scenario_window.h"

namespace korvane::testing {
namespace {

class FakeScenarios : public ::testing::TestWithParam<Scenario> {
 protected:
  void SetUp() override { SetDecimalSeparator(U","); }
  void TearDown() override { SetDecimalSeparator(U","); }
};

TEST_P(FakeScenarios, ShowWhatTheDesktopShows) {
  FakeWindow window;
  Play(window, GetParam());
  ExpectShows(GetParam(), window.Show(), "korvane");
}

INSTANTIATE_TEST_SUITE_P(RunControl, FakeScenarios, ::testing::ValuesIn(Scenarios()), CaseName());

}  // namespace
}  // namespace korvane::testing
