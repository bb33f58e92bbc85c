// The buttons' focus ring: two pixels, the border and the
// one inside it, each at 3:1 or more against what lies beside it and against the unfocused look.
#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "case_name.h"
#include "window_fixture.h"

namespace korvane::testing {
namespace {

// The relative luminance and contrast ratio of the web's accessibility guidelines.
double Luminance(QRgb pixel) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
         0.0722 * linear(qBlue(pixel));
}

double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct RingPixel {
  QPoint at, beside;  // a pixel of the ring, and its neighbour outside the ring
};

// The ring of a button of rectangle r: its border but the corners, each against the pixel
// outside the button, and the line inside it, each against the pixel further in.
std::vector<RingPixel> Ring(const QRect& r) {
  std::vector<RingPixel> ring;
  for (int x = r.left() + 1; x < r.right(); ++x) {
    ring.push_back({{x, r.top()}, {x, r.top() - 1}});
    ring.push_back({{x, r.bottom()}, {x, r.bottom() + 1}});
  }
  for (int y = r.top() + 1; y < r.bottom(); ++y) {
    ring.push_back({{r.left(), y}, {r.left() - 1, y}});
    ring.push_back({{r.right(), y}, {r.right() + 1, y}});
  }
  const QRect inner = r.adjusted(1, 1, -1, -1);
  for (int x = inner.left() + 1; x < inner.right(); ++x) {
    ring.push_back({{x, inner.top()}, {x, inner.top() + 1}});
    ring.push_back({{x, inner.bottom()}, {x, inner.bottom() - 1}});
  }
  for (int y = inner.top() + 1; y < inner.bottom(); ++y) {
    ring.push_back({{inner.left(), y}, {inner.left() + 1, y}});
    ring.push_back({{inner.right(), y}, {inner.right() - 1, y}});
  }
  return ring;
}

struct FocusCase {
  const char* name;
  QPushButton* TfrmMain::*button;
  // Brings the window to where the button is the next stop of Tab, the focus elsewhere.
  void (*prepare)(TfrmMain& w);

  friend void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }
};

const FocusCase kButtons[] = {
    {"Start", &TfrmMain::btnStart, [](TfrmMain& w) { QTest::mouseClick(w.edtV2, Qt::LeftButton); }},
    {"Reset", &TfrmMain::btnReset,
     [](TfrmMain& w) {
       QTest::mouseClick(w.btnStart, Qt::LeftButton);  // a run, paused: Reset is enabled
       QTest::mouseClick(w.btnStart, Qt::LeftButton);
     }},
};

class FocusRing : public WindowTest, public ::testing::WithParamInterface<FocusCase> {
 protected:
  QImage Screen() { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_P(FocusRing, IsTwoPixelsThatStandOutFromAllAroundThem) {
  const FocusCase& c = GetParam();
  QPushButton* button = w.get()->*c.button;
  c.prepare(*w);
  ASSERT_TRUE(button->isEnabled());
  const QImage unfocused = Screen();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), button);
  const QImage focused = Screen();
  // The same ring however the focus came (as the page's :focus): here as a click gives it.
  QTest::mouseClick(w->edtV1, Qt::LeftButton);
  button->setFocus(Qt::MouseFocusReason);
  EXPECT_TRUE(Screen() == focused);
  const QRect r = button->geometry();
  // The lowest contrast of each kind, and where.
  struct Lowest {
    double ratio = 1e9;
    QPoint at;
  } besideIt, unfocusedThere;
  for (const RingPixel& p : Ring(r)) {
    const QRgb ring = focused.pixel(p.at);
    if (const double ratio = Contrast(ring, focused.pixel(p.beside)); ratio < besideIt.ratio)
      besideIt = {ratio, p.at};
    if (const double ratio = Contrast(ring, unfocused.pixel(p.at)); ratio < unfocusedThere.ratio)
      unfocusedThere = {ratio, p.at};
  }
  EXPECT_GE(besideIt.ratio, 3.0) << "against its neighbour, at " << besideIt.at.x() << ", "
                                 << besideIt.at.y();
  EXPECT_GE(unfocusedThere.ratio, 3.0) << "against the unfocused look, at " << unfocusedThere.at.x()
                                       << ", " << unfocusedThere.at.y();
  // Nothing outside the button changes: the ring lies within its design rectangle.
  for (int x = r.left() - 1; x <= r.right() + 1; ++x) {
    for (const int y : {r.top() - 1, r.bottom() + 1})
      EXPECT_EQ(focused.pixel(x, y), unfocused.pixel(x, y)) << x << ", " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, FocusRing, ::testing::ValuesIn(kButtons), CaseName());

}  // namespace
}  // namespace korvane::testing
