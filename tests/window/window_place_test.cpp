// Where the window opens: its design place on a screen that holds it there, else as much of it
// on the screen as can be, its top-left corner first.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <ostream>

#include "case_name.h"
#include "window_place.h"

namespace korvane::testing {
namespace {

struct PlaceCase {
  const char* name;
  QRect screen;  // the screen's free area
  QPoint place;  // the window's outer top-left corner, 719 x 268 designed at 192, 107

  friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
};

const PlaceCase kPlaces[] = {
    {"FitsAtTheDesignPlace", {0, 0, 1024, 768}, {192, 107}},
    {"FitsExactlyToTheRightAndBottom", {0, 0, 911, 375}, {192, 107}},
    {"OnePixelTooNarrow", {0, 0, 910, 768}, {191, 107}},
    {"NarrowScreenKeepsTheDesignTop", {0, 0, 800, 600}, {81, 107}},
    {"LowScreenKeepsTheDesignLeft", {0, 0, 1280, 300}, {192, 32}},
    {"SmallerThanTheWindowBothWays", {0, 0, 320, 240}, {0, 0}},
    {"PanelAtTheTopAndLeft", {40, 30, 600, 200}, {40, 30}},
    {"SecondScreenToTheRight", {1024, 0, 800, 600}, {1024, 107}},
    {"ScreenAboveTheDesignPlace", {0, -500, 1024, 400}, {192, -368}},
};

class WindowPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(WindowPlace, BringsAsMuchOfTheWindowOnTheScreenAsFits) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(korvane::ui::PlaceOnScreen({192, 107}, {719, 268}, c.screen), c.place);
}

INSTANTIATE_TEST_SUITE_P(WindowPlace, WindowPlace, ::testing::ValuesIn(kPlaces), CaseName());

TEST(WindowPlaceOnThisScreen, IsTheDesignPlaceWhereTheWindowFits) {
  // The tests' screen (offscreen_screen.json) is 1024 x 768.
  ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1024, 768));
  EXPECT_EQ(korvane::ui::OpeningPlace(), QPoint(192, 107));
}

}  // namespace
}  // namespace korvane::testing
