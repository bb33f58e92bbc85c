// The decimal separator comes from the user's locale, and is read again when settings change.
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "case_name.h"
#include "decimal_separator.h"
#include "locale_separator.h"
#include "window_fixture.h"

namespace korvane::testing {
namespace {

// Sets the locale variables for one test and puts the comma locale back afterwards.
class WindowLocale : public WindowTest {
 protected:
  void TearDown() override {
    qputenv("LC_ALL", "");
    qputenv("LC_NUMERIC", "fr_FR.UTF-8");
    qputenv("LANG", lang_);
    WindowTest::TearDown();
    SetDecimalSeparator(U",");
  }
  void Announce(QEvent::Type type = QEvent::LocaleChange) {
    QEvent change(type);
    QCoreApplication::sendEvent(w.get(), &change);
  }

 private:
  const QByteArray lang_ = qgetenv("LANG");
};

struct LocaleCase {
  const char* name;
  const char *lcAll, *lcNumeric, *lang;
  const char* numericName;
  char32_t separator;

  friend void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }
};

// The first of LC_ALL and LC_NUMERIC that is set decides, with its codeset and modifier left
// out; with neither, the window's own comma, whatever language LANG names.
const LocaleCase kLocales[] = {
    {"AllBeforeNumeric", "en_US.UTF-8", "fr_FR.UTF-8", "", "en_US", U'.'},
    {"AllBeforeNumericBothWays", "de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "de_DE", U','},
    {"NumericBeforeLang", "", "C", "fr_FR.UTF-8", "C", U'.'},
    {"CodesetAndModifierLeftOut", "", "fr_FR.ISO-8859-15@euro", "", "fr_FR", U','},
    {"ModifierOnly", "", "nl_NL@euro", "", "nl_NL", U','},
    {"CodesetOfTheCLocale", "", "C.UTF-8", "de_DE.UTF-8", "C", U'.'},
    {"PosixIsTheCLocale", "POSIX", "de_DE.UTF-8", "", "POSIX", U'.'},
    {"EnglishLangAloneKeepsTheComma", "", "", "en_US.UTF-8", "fr_FR", U','},
    {"CLangAloneKeepsTheComma", "", "", "C.UTF-8", "fr_FR", U','},
    {"NoneSetGivesTheComma", "", "", "", "fr_FR", U','},
};

class LocaleVariables : public WindowLocale, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(LocaleVariables, DecideTheSeparatorInPosixOrder) {
  const LocaleCase& c = GetParam();
  qputenv("LC_ALL", c.lcAll);
  qputenv("LC_NUMERIC", c.lcNumeric);
  qputenv("LANG", c.lang);
  EXPECT_EQ(korvane::ui::NumericLocaleName().toStdString(), c.numericName);
  Announce();
  EXPECT_EQ(DecimalSeparator(), c.separator);
}

INSTANTIATE_TEST_SUITE_P(WindowLocale, LocaleVariables, ::testing::ValuesIn(kLocales), CaseName());

// A desktop in English or in the C locale, with no locale chosen for numbers: the window opens
// as from the menu, and its first Start reads the design texts and runs the design run to its end.
class OpenedWithoutANumericLocale : public WindowLocale,
                                    public ::testing::WithParamInterface<const char*> {};

TEST_P(OpenedWithoutANumericLocale, FirstStartRunsTheDesignRun) {
  qputenv("LC_ALL", "");
  qputenv("LC_NUMERIC", "");
  qputenv("LANG", GetParam());
  w = std::make_unique<TfrmMain>();
  w->show();
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  Tick(24);
  EXPECT_EQ(Text(w->edtV1), "-0,06");
  EXPECT_EQ(Text(w->edtV2), "0,07");
  Tick(98 - 24);
  EXPECT_EQ(State(), RunState::kEnded);
  EXPECT_EQ(Text(w->edtX1), "-1,04");
  EXPECT_EQ(Text(w->edtX2), "9,46000000000002");
  EXPECT_TRUE(boxes.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(WindowLocale, OpenedWithoutANumericLocale,
                         ::testing::Values("C.UTF-8", "en_US.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& lang) {
                           return lang.index == 0 ? std::string("CLang")
                                                  : std::string("EnglishLang");
                         });

TEST_F(WindowLocale, ThemeChangeReadsTheSeparatorAgainToo) {
  // Any change of the system's settings may bring a new separator, not only a locale change.
  qputenv("LC_NUMERIC", "C");
  Announce(QEvent::ThemeChange);
  EXPECT_EQ(DecimalSeparator(), U'.');
  qputenv("LC_NUMERIC", "fr_FR.UTF-8");
  Announce(QEvent::ThemeChange);
  EXPECT_EQ(DecimalSeparator(), U',');
}

TEST_F(WindowLocale, CommaLocaleReadsTheDesignTexts) {
  EXPECT_EQ(DecimalSeparator(), U',');
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  EXPECT_EQ(State(), RunState::kRunning);
  EXPECT_EQ(w->State.V2, -0.03);
}

TEST_F(WindowLocale, PointLocaleCannotReadTheVelocityTexts) {
  qputenv("LC_NUMERIC", "en_US.UTF-8");
  Announce();
  EXPECT_EQ(DecimalSeparator(), U'.');
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"'0,1' is not a valid floating point value."});
  EXPECT_EQ(State(), RunState::kIdle);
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

#if defined(__GLIBC__)
}  // namespace
}  // namespace korvane::testing

// glibc's newlocale never frees the search path it builds from LOCPATH, which only these tests
// set; LeakSanitizer (in the sanitizer build) reads this list when the program ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:__argz_add_sep\n";
}

namespace korvane::testing {
namespace {

// Which locales the C library has comes from LOCPATH: a folder made here holds the only ones it
// finds, whatever the machine has installed.
class WindowLocaleInstalled : public WindowLocale {
 protected:
  static void SetUpTestSuite() {
    installed_ = std::make_unique<QTemporaryDir>();
    empty_ = std::make_unique<QTemporaryDir>();
    // ar_EG is a locale where the C library and Qt's data disagree: "." against U+066B.
    // ps_AF's separator is U+066B, two bytes in UTF-8, in the C library as in Qt's data.
    for (const char* name : {"ar_EG", "ps_AF"}) {
      const int code = QProcess::execute(
          QStringLiteral("localedef"),
          {QStringLiteral("-i"), QLatin1String(name), QStringLiteral("-f"), QStringLiteral("UTF-8"),
           installed_->filePath(QLatin1String(name) + ".UTF-8")});
      ASSERT_EQ(code, 0) << "localedef and the locale sources come with the locales package";
    }
    // A locale whose separator is the digit one: only its numbers are defined (-c writes it
    // although the other categories are missing).
    QFile source(installed_->filePath(QStringLiteral("digit_one.src")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write(
        "LC_CTYPE\ncopy \"i18n\"\nEND LC_CTYPE\n"
        "LC_NUMERIC\ndecimal_point \"<U0031>\"\nthousands_sep \"\"\ngrouping -1\n"
        "END LC_NUMERIC\n");
    source.close();
    QProcess localedef;
    localedef.start(
        QStringLiteral("localedef"),
        {QStringLiteral("-c"), QStringLiteral("-i"), source.fileName(), QStringLiteral("-f"),
         QStringLiteral("UTF-8"), installed_->filePath(QStringLiteral("xx_ONE.UTF-8"))});
    ASSERT_TRUE(localedef.waitForFinished());
    ASSERT_TRUE(QFile::exists(installed_->filePath(QStringLiteral("xx_ONE.UTF-8/LC_NUMERIC"))));
  }
  static void TearDownTestSuite() {
    installed_.reset();
    empty_.reset();
  }
  void TearDown() override {
    qunsetenv("LOCPATH");
    WindowLocale::TearDown();
  }
  static std::unique_ptr<QTemporaryDir> installed_, empty_;
};
std::unique_ptr<QTemporaryDir> WindowLocaleInstalled::installed_;
std::unique_ptr<QTemporaryDir> WindowLocaleInstalled::empty_;

TEST_F(WindowLocaleInstalled, CLibrarySeparatorWhereInstalledQtDataWhereNot) {
  ASSERT_EQ(QLocale(QStringLiteral("ar_EG")).decimalPoint(), QString(QChar(0x066B)));
  struct Row {
    const char* locale;
    bool installed;
    char32_t separator;
  };
  const Row rows[] = {
      {"ar_EG.UTF-8", true, U'.'},  // the C library's value, as every other program shows
      {"ar_EG.UTF-8", false, U'\u066B'},
      {"fr_FR.UTF-8", false, U','},  // the window's texts work without the locale installed
      {"en_US.UTF-8", false, U'.'},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.locale) + (row.installed ? " installed" : " not installed"));
    qputenv("LOCPATH", (row.installed ? installed_ : empty_)->path().toLocal8Bit());
    qputenv("LC_NUMERIC", row.locale);
    Announce();
    EXPECT_EQ(static_cast<std::uint32_t>(DecimalSeparator()),
              static_cast<std::uint32_t>(row.separator));
  }
}

// A separator that a number text already gives a meaning to would make "1,1" the text "111":
// the window takes '.' instead, as for a locale that gives none.
TEST_F(WindowLocaleInstalled, DigitSeparatorIsTakenAsThePoint) {
  qputenv("LOCPATH", installed_->path().toLocal8Bit());
  qputenv("LC_NUMERIC", "xx_ONE.UTF-8");
  Announce();
  EXPECT_EQ(DecimalSeparator(), U'.');
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"'0,1' is not a valid floating point value."});
  Paste(w->edtV1, "0.1");
  Paste(w->edtV2, "-0.03");
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  Tick();
  EXPECT_EQ(Text(w->edtX1), "1.1");
  EXPECT_EQ(State(), RunState::kRunning);
}

// A separator of two bytes: the fields are read and written with it through a whole run and its
// Reset, and a box quotes it as typed.
TEST_F(WindowLocaleInstalled, TwoByteSeparatorCarriesTheDesignRun) {
  qputenv("LOCPATH", installed_->path().toLocal8Bit());
  qputenv("LC_NUMERIC", "ps_AF.UTF-8");
  Announce();
  ASSERT_EQ(static_cast<std::uint32_t>(DecimalSeparator()), 0x066Bu);
  Paste(w->edtV1, "0\u066B1\u066B");
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  EXPECT_EQ(boxes.Texts(),
            std::vector<std::string>{"'0\u066B1\u066B' is not a valid floating point value."});
  EXPECT_EQ(State(), RunState::kIdle);
  Paste(w->edtV1, "0\u066B1");
  Paste(w->edtV2, "-0\u066B03");
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  Tick();
  EXPECT_EQ(Text(w->edtX1), "1\u066B1");
  EXPECT_EQ(Text(w->edtX2), "4\u066B97");
  Tick(23);
  EXPECT_EQ(Text(w->edtV1), "-0\u066B06");
  EXPECT_EQ(Text(w->edtV2), "0\u066B07");
  Tick(98 - 24);
  EXPECT_EQ(State(), RunState::kEnded);
  EXPECT_EQ(Text(w->edtX1), "-1\u066B04");
  EXPECT_EQ(Text(w->edtX2), "9\u066B46000000000002");
  QTest::mouseClick(w->btnReset, Qt::LeftButton);
  EXPECT_EQ(Text(w->edtV1), "0\u066B1");
  EXPECT_EQ(Text(w->edtV2), "-0\u066B03");
  EXPECT_EQ(Text(w->edtX1), "1");
  EXPECT_EQ(boxes.Texts(),  // the first box alone: the run itself read and wrote every text
            std::vector<std::string>{"'0\u066B1\u066B' is not a valid floating point value."});
}

TEST_F(WindowLocaleInstalled, InstalledLocaleWritesTheRunWithItsSeparator) {
  qputenv("LOCPATH", installed_->path().toLocal8Bit());
  qputenv("LC_NUMERIC", "ar_EG.UTF-8");
  Announce();
  Paste(w->edtV1, "0.1");
  Paste(w->edtV2, "-0.03");
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  Tick(23);
  EXPECT_EQ(Text(w->edtX2), "4.30999999999999");
  EXPECT_TRUE(boxes.boxes.empty());
}
#endif

}  // namespace
}  // namespace korvane::testing
