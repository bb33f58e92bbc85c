#include "application_title.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ui {

QString TitleFromProgramPath(const QString& path) {
  QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  if (dot >= 0)
    name.truncate(dot);
  return name.left(1) + name.mid(1).toLower();  // the first letter stays as it is
}

QString ApplicationTitle() {
  return TitleFromProgramPath(QCoreApplication::applicationFilePath());
}

}  // namespace ui
