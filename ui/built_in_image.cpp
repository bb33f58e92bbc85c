#include "built_in_image.h"

#include <QImageReader>

namespace korvane::ui {

QImage ReadBuiltInImage(const QString& path, const char* format) {
  QImageReader reader(path, format);
  reader.setAutoDetectImageFormat(false);  // the given format's own reader, not a plugin's
  return reader.read();
}

}  // namespace korvane::ui
