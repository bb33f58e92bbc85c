// The application's title, shown as the caption of error boxes: the program file's name without
// its folder, cut at its first dot, every letter after the first in lower case and the first as
// it is: "korvane" stays "korvane", "KORVANE.bin" and "Korvane" give "Korvane".
#pragma once

#include <QString>

namespace ui {

QString TitleFromProgramPath(const QString& path);
QString ApplicationTitle();  // of the running program

}  // namespace ui
