// The fields' font draws without text shaping: every number text looks exactly as it does with
// shaping.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "design_fonts.h"
#include "number_text.h"

namespace {

QImage Drawn(const QString& text, const QFont& font) {
  QImage image(220, 21, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(2, 0, 218, 21), Qt::AlignLeft | Qt::AlignVCenter, text);
  return image;
}

// Number texts of every kind: steps of a hundredth either side of zero (the positions and
// velocities of runs), and doubles with random bits (long texts, exponents), with both separators.
std::vector<QString> NumberTexts() {
  std::vector<double> values;
  for (int k = -1000; k <= 1000; ++k)
    values.push_back(k / 100.0);
  std::mt19937_64 random(20261218);
  while (values.size() < 3000) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value))
      values.push_back(value);
  }
  std::vector<QString> texts;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const char32_t separator = i % 2 == 0 ? U',' : U'.';
    texts.push_back(QString::fromStdString(korvane::FloatToStr(values[i], separator)));
  }
  return texts;
}

TEST(FieldFont, DrawsEveryNumberTextAsTheShapedFontDoes) {
  const QFont unshaped = korvane::ui::FieldFont();
  ASSERT_TRUE(unshaped.styleStrategy() & QFont::PreferNoShaping);
  QFont shaped = unshaped;
  shaped.setStyleStrategy(QFont::PreferMatch);
  int exponents = 0, differing = 0;
  const std::vector<QString> texts = NumberTexts();
  QImage blank(220, 21, QImage::Format_RGB32);
  blank.fill(Qt::white);
  ASSERT_NE(Drawn(texts.front(), unshaped), blank);  // the texts are drawn at all
  for (const QString& text : texts) {
    exponents += text.contains(QLatin1Char('E')) ? 1 : 0;
    if (Drawn(text, unshaped) != Drawn(text, shaped)) {
      ++differing;
      ADD_FAILURE() << text.toStdString() << " draws differently without shaping";
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(exponents, 500);  // the random doubles did reach the scientific notation
}

}  // namespace
