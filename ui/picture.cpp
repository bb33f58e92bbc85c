#include "picture.h"

#include <QBitmap>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
}

void TImage::SetPicture(const QImage& picture) {
  const QRgb transparent = picture.pixel(0, picture.height() - 1);
  picture_ = QPixmap::fromImage(picture);
  picture_.setMask(QBitmap::fromImage(picture.createMaskFromColor(transparent, Qt::MaskInColor)));
  setFixedSize(picture_.size());
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
}
