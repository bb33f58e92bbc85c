// What the window draws, read back from its pixels: colours, the pictures' transparency and
// the drawing order of labels and pictures.
#include <QImage>
#include <QPixmap>

#include "window_fixture.h"

namespace korvane::testing {
namespace {

class WindowDrawing : public WindowTest {
 protected:
  QImage Screen() { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  static QImage Ball(int n) {
    return QImage(QStringLiteral(":/resources/ball%1.bmp").arg(n))
        .convertToFormat(QImage::Format_RGB32);
  }
  // The pixel of `picture` at local (x, y) when it is drawn at `origin`.
  static QRgb At(const QImage& screen, QPoint origin, int x, int y) {
    return screen.pixel(origin.x() + x, origin.y() + y);
  }
};

TEST_F(WindowDrawing, BackgroundIsBlackAndLabelTextPureRed) {
  const QImage screen = Screen();
  EXPECT_EQ(screen.pixel(700, 120), qRgb(0, 0, 0));
  EXPECT_EQ(screen.pixel(10, 5), qRgb(0, 0, 0));
  int red = 0;
  const QRect label = w->Label1->geometry();
  for (int y = label.top(); y <= label.bottom(); ++y) {
    for (int x = label.left(); x <= label.right(); ++x) {
      const QRgb p = screen.pixel(x, y);
      EXPECT_EQ(qGreen(p), qBlue(p));  // only red on black, antialiased or not
      if (p == qRgb(255, 0, 0))
        ++red;
    }
  }
  EXPECT_GT(red, 50);
}

TEST_F(WindowDrawing, BallsShowTheirDiscsWithCornersLeftUndrawn) {
  const QImage screen = Screen();
  const QImage ball1 = Ball(1), ball2 = Ball(2);
  for (auto [picture, image] : {std::pair{w->imgB1, ball1}, std::pair{w->imgB2, ball2}}) {
    const QPoint o = picture->pos();
    EXPECT_EQ(At(screen, o, 50, 50), image.pixel(50, 50));
    EXPECT_EQ(At(screen, o, 56, 62), qRgb(255, 126, 127));  // the highlight
    EXPECT_EQ(At(screen, o, 0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(At(screen, o, 99, 99), qRgb(0, 0, 0));
  }
}

TEST_F(WindowDrawing, EveryPixelOfTheTransparentColourIsLeftUndrawnAndNoOther) {
  for (auto [picture, n] : {std::pair{w->imgB1, 1}, std::pair{w->imgB2, 2}}) {
    const QImage ball = Ball(n);
    const QRgb transparent = ball.pixel(0, ball.height() - 1);
    QImage drawn(ball.size(), QImage::Format_RGB32);
    drawn.fill(qRgb(0, 200, 0));  // a colour neither ball has
    picture->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    int undrawn = 0;
    for (int y = 0; y < ball.height(); ++y) {
      for (int x = 0; x < ball.width(); ++x) {
        const bool clear = ball.pixel(x, y) == transparent;
        undrawn += clear ? 1 : 0;
        ASSERT_EQ(drawn.pixel(x, y), clear ? qRgb(0, 200, 0) : ball.pixel(x, y))
            << "ball " << n << " at " << x << "," << y;
      }
    }
    EXPECT_GT(undrawn, 1000);  // the corners
  }
}

TEST_F(WindowDrawing, OnlyTheColourOfTheBottomLeftPixelIsLeftUndrawn) {
  // The ball pictures have black in every corner; this one has a different colour in each, and
  // its bottom-left colour (green) elsewhere too.
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(qRgb(0, 0, 255));
  picture.setPixel(0, 0, qRgb(255, 0, 0));
  picture.setPixel(3, 0, qRgb(255, 255, 0));
  picture.setPixel(3, 3, qRgb(0, 255, 255));
  picture.setPixel(0, 3, qRgb(0, 255, 0));
  picture.setPixel(1, 1, qRgb(0, 255, 0));
  QWidget under;
  QPalette palette = under.palette();
  palette.setColor(QPalette::Window, qRgb(255, 255, 255));
  under.setPalette(palette);
  under.setAutoFillBackground(true);
  under.resize(10, 10);
  TImage shown(&under);
  shown.SetPicture(picture);
  EXPECT_EQ(shown.size(), QSize(4, 4));
  const QImage screen = under.grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const QRgb own = picture.pixel(x, y);
      const QRgb expected = own == qRgb(0, 255, 0) ? qRgb(255, 255, 255) : own;
      EXPECT_EQ(screen.pixel(x, y), expected) << x << "," << y;
    }
  }
}

TEST_F(WindowDrawing, FieldsKeepTheSystemColoursOnTheBlackWindow) {
  const QImage screen = Screen();
  const QPoint f = w->edtX1->pos();
  // Right of the field's short text: its own background, not the window's black.
  EXPECT_EQ(screen.pixel(f.x() + 44, f.y() + 10),
            QApplication::palette().color(QPalette::Base).rgb());
}

TEST_F(WindowDrawing, BallTwoIsDrawnOverBallOneAndItsCornersDoNotHideIt) {
  Paste(w->edtX1, "1");
  Paste(w->edtX2, "1,15");  // ball 2 fifteen columns right of ball 1
  const QImage screen = Screen();
  const QImage ball1 = Ball(1), ball2 = Ball(2);
  const QPoint o1 = w->imgB1->pos(), o2 = w->imgB2->pos();
  ASSERT_EQ(o2.x() - o1.x(), 15);
  EXPECT_EQ(At(screen, o2, 50, 50), ball2.pixel(50, 50));  // ball 2 on top
  // Ball 2's black corner over ball 1's lit disc: ball 1 shows through.
  ASSERT_EQ(ball2.pixel(5, 15), qRgb(0, 0, 0));
  ASSERT_NE(ball1.pixel(20, 15), qRgb(0, 0, 0));
  EXPECT_EQ(At(screen, o2, 5, 15), ball1.pixel(20, 15));
}

TEST_F(WindowDrawing, UnitLabelsCoverABallWhileLabelsLeftOfThemAreCoveredByOne) {
  w->resize(719, 110);     // low enough for the pictures to reach the label rows
  Paste(w->edtX1, "2,9");  // ball 1 under "en m"
  Paste(w->edtX2, "0");    // ball 2 over "Position:"
  const QImage screen = Screen();
  const QImage ball1 = Ball(1), ball2 = Ball(2);
  ASSERT_EQ(w->imgB1->pos(), QPoint(290, 10));
  // "en m" is drawn over ball 1: the label's own pixels, black rectangle and all, show there.
  const QRect unit = w->Label10->geometry();
  const QImage label = w->Label10->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int differing = 0, overBall = 0;
  for (int y = unit.top(); y <= unit.bottom(); ++y) {
    for (int x = unit.left(); x <= unit.right(); ++x) {
      if (ball1.pixel(x - 290, y - 10) != qRgb(0, 0, 0))
        ++overBall;
      if (screen.pixel(x, y) != label.pixel(x - unit.left(), y - unit.top()))
        ++differing;
    }
  }
  EXPECT_GT(overBall, 100);
  EXPECT_EQ(differing, 0);
  // "Position:" lies under ball 2: the ball's own pixels show there.
  const QRect title = w->Label1->geometry();
  const QPoint o2 = w->imgB2->pos();
  int shown = 0, counted = 0;
  for (int y = title.top(); y <= title.bottom(); ++y) {
    for (int x = title.left(); x <= title.right(); ++x) {
      const QRgb ball = ball2.pixel(x - o2.x(), y - o2.y());
      if (ball == qRgb(0, 0, 0))
        continue;
      ++counted;
      if (screen.pixel(x, y) == ball)
        ++shown;
    }
  }
  EXPECT_GT(counted, 100);
  EXPECT_EQ(shown, counted);
}

TEST_F(WindowDrawing, FieldsAndButtonsCoverThePictures) {
  w->resize(719, 110);
  Paste(w->edtX1, "1,3");  // ball 1 under edtX1 and the rows below it
  const QImage screen = Screen();
  const QImage field = w->edtX1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QPoint f = w->edtX1->pos();
  EXPECT_EQ(screen.pixel(f.x() + 25, f.y() + 10), field.pixel(25, 10));
}

// A field paints its own background only while no picture lies under it: each move of a picture,
// onto a field or off it, decides again.
TEST_F(WindowDrawing, AFieldFillsItsBackgroundOnlyWhileNoPictureLiesUnderIt) {
  const auto fills = [this] { return w->edtX1->testAttribute(Qt::WA_OpaquePaintEvent); };
  EXPECT_TRUE(fills());
  w->resize(719, 110);
  Paste(w->edtX1, "1,3");  // ball 1 under edtX1
  EXPECT_FALSE(fills());
  w->resize(719, 268);  // the balls back on the bottom edge, below the fields
  EXPECT_TRUE(fills());
}

// A field that paints its own background draws what the window would have drawn under it: with
// the pictures clear of the fields, and with them passing under the fields' translucent frames.
TEST_F(WindowDrawing, FieldsFillingTheirBackgroundChangeNoPixel) {
  struct Row {
    int height;
    const char* x1;
    const char* x2;
  };
  const Row rows[] = {
      {268, "1", "5"},        // the design
      {110, "1,3", "2,2"},    // both balls under fields
      {110, "1,86", "2,81"},  // both under the right edge of a field's frame only
      {190, "0,5", "3"},      // just below the fields, beside them
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.x1) + " " + row.x2 + " at height " + std::to_string(row.height));
    w->resize(719, row.height);
    Paste(w->edtX1, row.x1);
    Paste(w->edtX2, row.x2);
    w->setFocus();  // no caret blinking in a field
    const QImage screen = Screen();
    std::vector<QLineEdit*> opaque;
    for (QLineEdit* field : w->findChildren<QLineEdit*>()) {
      if (field->testAttribute(Qt::WA_OpaquePaintEvent))
        opaque.push_back(field);
      field->setAttribute(Qt::WA_OpaquePaintEvent, false);  // the window draws under it
    }
    EXPECT_EQ(Screen(), screen);
    if (row.height == 268) {
      EXPECT_EQ(opaque.size(), 6u);  // the lever does work where nothing lies under the fields
    }
  }
}

}  // namespace
}  // namespace korvane::testing
