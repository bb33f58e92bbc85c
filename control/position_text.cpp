#include "position_text.h"

#include "decimal_separator.h"
#include "number_text.h"

namespace korvane::control {

const std::string& PositionText::Write(double value) {
  const char32_t separator = DecimalSeparator();
  // 0 and -0 compare equal and are both written "0"; a NaN never compares equal.
  if (!written_ || written_->value != value || written_->separator != separator)
    written_ = Writing{value, separator, FloatToStr(value, separator)};
  return written_->text;
}

Extended PositionText::Read(const std::string& text) {
  const char32_t separator = DecimalSeparator();
  if (!read_ || read_->text != text || read_->separator != separator) {
    // A text that fails is not remembered: it fails again, with its box, on every read.
    read_ = Reading{text, separator, StrToFloat(text, separator)};
  }
  return read_->number;
}

}  // namespace korvane::control
