// The decimal separator comes from the user's locale, and is read again when settings change.
#include <QCoreApplication>

#include "decimal_separator.h"
#include "window_fixture.h"

namespace korvane::testing {
namespace {

// Sets LC_NUMERIC for one test and puts the comma locale back afterwards.
class WindowLocale : public WindowTest {
 protected:
  void TearDown() override {
    qputenv("LC_NUMERIC", "fr_FR.UTF-8");
    WindowTest::TearDown();
    SetDecimalSeparator(U",");
  }
  void Announce() {
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(w.get(), &change);
  }
};

TEST_F(WindowLocale, CommaLocaleReadsTheDesignTexts) {
  EXPECT_EQ(DecimalSeparator(), U',');
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  EXPECT_EQ(State(), RunState::Running);
  EXPECT_EQ(w->State.V2, -0.03);
}

TEST_F(WindowLocale, PointLocaleCannotReadTheVelocityTexts) {
  qputenv("LC_NUMERIC", "en_US.UTF-8");
  Announce();
  EXPECT_EQ(DecimalSeparator(), U'.');
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"'0,1' is not a valid floating point value."});
  EXPECT_EQ(State(), RunState::Idle);
  Paste(w->edtV1, "0.1");
  Paste(w->edtV2, "-0.03");
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  Tick();
  EXPECT_EQ(Text(w->edtX1), "1.1");  // written with the new separator
}

TEST_F(WindowLocale, ChangeOfSettingsTakesEffectAtOnce) {
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  Tick();
  EXPECT_EQ(Text(w->edtX2), "4,97");
  qputenv("LC_NUMERIC", "de_DE.UTF-8");  // a comma again: nothing changes
  Announce();
  Tick();
  EXPECT_EQ(Text(w->edtX2), "4,94");
  qputenv("LC_NUMERIC", "C");
  Announce();
  Tick();
  EXPECT_EQ(Text(w->edtX2), "4.91");
  // Once, in between: the new X1 text placed ball 1, then the old X2 text could not be read.
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"'4,94' is not a valid floating point value."});
}

}  // namespace
}  // namespace korvane::testing
