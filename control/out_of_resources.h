// The timer could not be switched on: the system had no timer to give.
#pragma once

#include "errors.h"

namespace korvane::control {

class EOutOfResources : public korvane::Exception {
 public:
  EOutOfResources() : korvane::Exception("Not enough timers available") {}
};

}  // namespace korvane::control
