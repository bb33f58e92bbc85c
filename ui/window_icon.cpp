#include "window_icon.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

namespace ui {

void SetWindowIcon() {
  QIcon icon;
  for (const QFileInfo& picture : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
    icon.addFile(picture.filePath());
  QApplication::setWindowIcon(icon);
}

}  // namespace ui
