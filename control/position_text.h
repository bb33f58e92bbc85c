// What a position field last showed: the number it was written from with the text that gave, and
// the last text read from it with its number. A tick writes each position once and reads it up to
// three times (both change handlers and the final placing), mostly to the same text as before.
#pragma once

#include <optional>
#include <string>

#include "extended.h"

namespace korvane::control {

class PositionText {
 public:
  // FloatToStr of the value, with the current decimal separator.
  const std::string& Write(double value);
  // StrToFloat of the text, with the current decimal separator; throws as StrToFloat does.
  Extended Read(const std::string& text);

 private:
  struct Writing {
    double value;
    char32_t separator;
    std::string text;
  };
  struct Reading {
    std::string text;
    char32_t separator;
    Extended number;
  };
  std::optional<Writing> written_;
  std::optional<Reading> read_;
};

}  // namespace korvane::control
