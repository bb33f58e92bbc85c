#include "picture.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
}

// One pass that clears the transparent colour's pixels draws exactly as a mask would, without
// building the mask and applying it at start-up.
void TImage::SetPicture(const QImage& picture) {
  QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QRgb transparent = pixels.pixel(0, pixels.height() - 1);
  for (int y = 0; y < pixels.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
    for (int x = 0; x < pixels.width(); ++x) {
      if (row[x] == transparent)
        row[x] = 0;
    }
  }
  picture_ = QPixmap::fromImage(std::move(pixels));
  setFixedSize(picture_.size());
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
}
