#include "window_icon.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QPixmap>

namespace korvane::ui {

QImage ReadRawIcon(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  const QByteArray pixels = file.readAll();
  const int size = QFileInfo(path).baseName().toInt();
  if (size <= 0 || pixels.size() != size * size * 4)
    return {};
  // A copy: the image must not point into the file's bytes, which go with it.
  return QImage(reinterpret_cast<const uchar*>(pixels.constData()), size, size, size * 4,
                QImage::Format_RGBA8888)
      .copy();
}

void SetWindowIcon() {
  QIcon icon;
  for (const QFileInfo& picture : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
    icon.addPixmap(QPixmap::fromImage(ReadRawIcon(picture.filePath())));
  QApplication::setWindowIcon(icon);
}

}  // namespace korvane::ui
