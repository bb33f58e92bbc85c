#include "window_icon.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>

#include "built_in_image.h"

namespace ui {

void SetWindowIcon() {
  QIcon icon;
  for (const QFileInfo& picture : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
    icon.addPixmap(QPixmap::fromImage(ReadBuiltInImage(picture.filePath(), "png")));
  QApplication::setWindowIcon(icon);
}

}  // namespace ui
