#include "run_clock.h"

#include "decimal_separator.h"
#include "number_text.h"
#include "run_record.h"

namespace korvane::control {

std::string ClockText(std::int64_t tick) {
  return "t = " + FloatToStr(TimeOf(tick), DecimalSeparator()) + " s \u2014 pas " +
         std::to_string(tick);
}

}  // namespace korvane::control
