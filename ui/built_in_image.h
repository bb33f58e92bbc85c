// Reads a picture built into the program, whose format is known: no image plugin is asked
// whether it reads the format better (asking loads every plugin on the system, for nothing).
#pragma once

#include <QImage>
#include <QString>

namespace korvane::ui {

QImage ReadBuiltInImage(const QString& path, const char* format);

}  // namespace korvane::ui
