// The yardstick for the program's CPU use: the least a Qt Widgets program can do for the same
// work per tick. A black 719 x 243 window, two 100 x 100 pictures moved 1 pixel every second tick
// and two line-edit texts set every tick, from a 10 ms timer; nothing of the program's own.
// Run it on a real display (Xvfb): reference_window [seconds]
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <cstdio>

#include "timed_run.h"

namespace {

QPixmap Ball(QColor colour) {
  QPixmap ball(100, 100);
  ball.fill(Qt::transparent);
  QPainter painter(&ball);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(colour);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(0, 0, 100, 100);
  return ball;
}

QLabel* Picture(QWidget* parent, QColor colour, int left) {
  auto* picture = new QLabel(parent);
  picture->setPixmap(Ball(colour));
  picture->setGeometry(left, 143, 100, 100);
  return picture;
}

QLineEdit* Field(QWidget* parent, int left) {
  auto* field = new QLineEdit(parent);
  field->setGeometry(left, 16, 50, 21);
  return field;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
  QWidget window;
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, Qt::black);
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  window.resize(719, 243);
  QLabel* pictures[] = {Picture(&window, Qt::red, 0), Picture(&window, Qt::blue, 200)};
  QLineEdit* fields[] = {Field(&window, 136), Field(&window, 232)};
  window.show();

  int ticks = 0;
  QTimer timer;
  timer.setInterval(10);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    ++ticks;
    for (int i = 0; i < 2; ++i) {
      fields[i]->setText(QString::number((i * 200 + ticks * 0.5) / 100, 'g', 15));
      if (ticks % 2 == 0)
        pictures[i]->move(pictures[i]->x() + 1, pictures[i]->y());
    }
  });

  return korvane::bench::TimedRun(seconds, ticks, [&] { timer.start(); });
}
