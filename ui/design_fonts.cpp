#include "design_fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QList>
#include <cstdio>

#include "window_design.h"

namespace korvane::ui {

namespace {

// Where no font on the system has the letters of the window's texts (no font installed at all,
// say), Qt draws a box for each one and says nothing: the user is told once, here.
void SayWhenTheLettersAreMissing(const QString& family) {
  QFont font(family);
  font.setPixelSize(13);
  const QFontMetrics metrics(font);
  for (const korvane::control::ControlDesign& control : korvane::control::kControls) {
    for (const char32_t c : QString::fromUtf8(control.text).toUcs4()) {
      if (c != U'&' && !metrics.inFontUcs4(c)) {
        std::fputs(
            "korvane: the window's font is missing: no font on this system has its "
            "letters, which show as boxes (install Liberation Sans)\n",
            stderr);
        return;
      }
    }
  }
}

// Liberation Sans comes within a pixel or two of the design's label widths; the usual fallback
// face is much wider, so it is named rather than left to the font matcher.
QString Family() {
  static const QString kFamily = [] {
    QString found = QFont().family();
    for (const char* candidate : {"MS Sans Serif", "Liberation Sans", "Arial"}) {
      const QString name = QString::fromLatin1(candidate);
      if (QFontDatabase::hasFamily(name)) {
        found = name;
        break;
      }
    }
    SayWhenTheLettersAreMissing(found);
    return found;
  }();
  return kFamily;
}

}  // namespace

QFont DesignFont(int pixelHeight, bool bold) {
  QFont font(Family());
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferMatch);
  return font;
}

QFont FieldFont() {
  QFont font = DesignFont(11, false);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferMatch | QFont::PreferNoShaping));
  return font;
}

}  // namespace korvane::ui
