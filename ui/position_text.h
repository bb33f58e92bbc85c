// What a position field last showed: the number it was written from with the text that gave, and
// the last text read from it with its number. A tick writes each position once and reads it up to
// three times (both change handlers and the final placing), mostly to the same text as before.
#pragma once

#include <QString>
#include <optional>

#include "extended.h"

namespace ui {

class PositionText {
 public:
  // FloatToStr of the value, with the current decimal separator.
  QString Write(double value);
  // StrToFloat of the text, with the current decimal separator; throws as StrToFloat does.
  korvane::Extended Read(const QString& text);

 private:
  struct Writing {
    double value;
    char32_t separator;
    QString text;
  };
  struct Reading {
    QString text;
    char32_t separator;
    korvane::Extended number;
  };
  std::optional<Writing> written_;
  std::optional<Reading> read_;
};

}  // namespace ui
