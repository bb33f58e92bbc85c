// A picture control: shows one bitmap at its own size, with every pixel of the colour of the
// bitmap's bottom-left pixel left undrawn, so what lies beneath shows through.
#pragma once

#include <QPixmap>
#include <QWidget>

class TImage : public QWidget {
  Q_OBJECT

 public:
  explicit TImage(QWidget* parent);
  void SetPicture(const QImage& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};
