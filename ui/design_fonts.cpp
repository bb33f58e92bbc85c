#include "design_fonts.h"

#include <QFontDatabase>

namespace ui {

namespace {

// Liberation Sans comes within a pixel or two of the design's label widths; the usual fallback
// face is much wider, so it is named rather than left to the font matcher.
QString Family() {
  static const QString family = [] {
    for (const char* candidate : {"MS Sans Serif", "Liberation Sans", "Arial"}) {
      const QString name = QString::fromLatin1(candidate);
      if (QFontDatabase::hasFamily(name))
        return name;
    }
    return QFont().family();
  }();
  return family;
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

}  // namespace ui
