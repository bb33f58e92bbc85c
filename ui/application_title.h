// The application's title, shown as the caption of error boxes: the program file's name without
// its folder, cut at its first dot, the first letter in upper case and every later one in lower
// case: the program "korvane" is "Korvane".
#pragma once

#include <QString>

namespace ui {

QString TitleFromProgramPath(const QString& path);
QString ApplicationTitle();  // of the running program

}  // namespace ui
