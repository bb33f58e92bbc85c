#include "error_trap.h"

#include <exception>
#include <utility>

#include "errors.h"

namespace korvane::control {

std::string BoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
    return message + '.';
  return message;
}

ErrorTrap::ErrorTrap(ErrorBox& box, std::string title) : box_(box), title_(std::move(title)) {}

bool ErrorTrap::Run(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const korvane::Exception& e) {
    Show(e.Message());
  } catch (const std::exception& e) {
    Show(e.what());
  }
  return false;
}

void ErrorTrap::Show(const std::string& message) {
  // Restored however the box ends, so a throwing front end cannot leave ticks blocked for good.
  struct Open {
    bool& flag;
    explicit Open(bool& f) : flag(f) { flag = true; }
    ~Open() { flag = false; }
  } open(open_);
  box_.Show(title_, BoxText(message));
}

}  // namespace korvane::control
