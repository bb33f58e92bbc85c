// The application's window icon: every picture built into the program under ":/icons" (the
// program's own sizes of the packaged icon, as raw RGBA pixels named <size>.rgba; none in a
// program that has none built in).
#pragma once

#include <QImage>
#include <QString>

namespace korvane::ui {

// The square picture in a raw RGBA file whose name is its size ("32.rgba": 32 x 32); a null image
// when the file is missing or its length is not the size's.
QImage ReadRawIcon(const QString& path);

void SetWindowIcon();

}  // namespace korvane::ui
