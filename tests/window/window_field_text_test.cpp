// What a field shows of a text the program writes into it: its start, as a classic edit control
// does; and the user's caret stays where the user types.
#include <QFontMetrics>
#include <QImage>

#include "window_fixture.h"

namespace korvane::testing {
namespace {

class WindowFieldText : public WindowTest {
 protected:
  static QImage Pixels(QLineEdit* edit) {
    return edit->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  // True when the field's left part shows what it shows holding `prefix` alone, which fits: the
  // frame, the margin and the prefix's own pixels, column by column.
  static ::testing::AssertionResult ShowsFromTheStart(QLineEdit* edit, const QString& prefix) {
    const QImage shown = Pixels(edit);
    const QString text = edit->text();
    edit->setText(prefix);
    const QImage expected = Pixels(edit);
    edit->setText(text);
    const int columns = QFontMetrics(edit->font()).horizontalAdvance(prefix);
    for (int x = 0; x < columns; ++x) {
      for (int y = 0; y < shown.height(); ++y) {
        if (shown.pixel(x, y) != expected.pixel(x, y))
          return ::testing::AssertionFailure()
                 << "\"" << text.toStdString() << "\" does not show \"" << prefix.toStdString()
                 << "\" at its start: column " << x << ", row " << y << " differs";
      }
    }
    return ::testing::AssertionSuccess();
  }
  // A text too wide for the 50-pixel field, or the test proves nothing.
  static bool Overflows(QLineEdit* edit) {
    return QFontMetrics(edit->font()).horizontalAdvance(edit->text()) > edit->width();
  }
};

TEST_F(WindowFieldText, LongPositionsWrittenByTicksShowTheirFirstCharacters) {
  struct Row {
    int ticks;
    QLineEdit* TfrmMain::*field;
    const char* text;
    const char* prefix;
  };
  const Row rows[] = {
      {23, &TfrmMain::edtX2, "4,30999999999999", "4,30"},
      {75, &TfrmMain::edtX2, "7,85000000000001", "7,85"},  // the run goes on: still the start
      {98, &TfrmMain::edtX2, "9,46000000000002", "9,46"},  // the run's last tick
  };
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  int done = 0;
  for (const Row& row : rows) {
    Tick(row.ticks - done);
    done = row.ticks;
    QLineEdit* field = w.get()->*row.field;
    SCOPED_TRACE(row.text);
    ASSERT_EQ(Text(field), row.text);
    ASSERT_TRUE(Overflows(field));
    EXPECT_TRUE(ShowsFromTheStart(field, QString::fromUtf8(row.prefix)));
  }
  EXPECT_EQ(State(), RunState::kEnded);
}

TEST_F(WindowFieldText, ResetShowsTheStartOfTheTextsItWrites) {
  // The user's long text, typed to its end, scrolls to its tail as the user types it.
  w->edtV1->setFocus();
  w->edtV1->selectAll();
  QTest::keyClicks(w->edtV1, QStringLiteral("0,1234567890123456"));
  QTest::mouseClick(w->btnStart, Qt::LeftButton);  // the focus leaves the field
  Tick();
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  QTest::mouseClick(w->btnReset, Qt::LeftButton);
  ASSERT_EQ(Text(w->edtV1), "0,123456789012346");  // stored as a double, written back
  ASSERT_TRUE(Overflows(w->edtV1));
  EXPECT_TRUE(ShowsFromTheStart(w->edtV1, QStringLiteral("0,12")));
}

TEST_F(WindowFieldText, TypingInTheMiddleKeepsTheCaretWhereTheUserTypes) {
  struct Row {
    QLineEdit* TfrmMain::*field;
    int caret;
    const char* typed;
    const char* text;
  };
  const Row rows[] = {
      {&TfrmMain::edtX2, 1, "5", "55"},
      {&TfrmMain::edtV1, 2, "05", "0,051"},
      {&TfrmMain::edtM1, 0, "1", "15"},
  };
  for (const Row& row : rows) {
    QLineEdit* field = w.get()->*row.field;
    SCOPED_TRACE(row.text);
    field->setFocus();
    field->setCursorPosition(row.caret);
    QTest::keyClicks(field, QString::fromUtf8(row.typed));
    EXPECT_EQ(Text(field), row.text);
    EXPECT_EQ(field->cursorPosition(), row.caret + static_cast<int>(std::strlen(row.typed)));
  }
  EXPECT_EQ(w->imgB2->x(), 5500);  // the typed position placed its ball, caret unmoved
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(WindowFieldText, TicksLeaveTheCaretInAFieldTheyDoNotWrite) {
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  w->edtM2->setFocus();
  w->edtM2->setCursorPosition(0);
  QTest::keyClicks(w->edtM2, QStringLiteral("1"));
  Tick(3);
  EXPECT_EQ(Text(w->edtM2), "18");
  EXPECT_EQ(w->edtM2->cursorPosition(), 1);
  EXPECT_EQ(Text(w->edtX2), "4,91");
}

}  // namespace
}  // namespace korvane::testing
