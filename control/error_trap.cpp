#include "error_trap.h"

#include <exception>
#include <utility>

#include "errors.h"

namespace korvane::control {

std::string BoxText(const std::string& message) {
  std::string text = message;
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
    text.push_back('.');
  return text;
}

ErrorTrap::ErrorTrap(ErrorBox& box, std::string title) : box_(box), title_(std::move(title)) {}

bool ErrorTrap::Run(const std::function<void()>& handler) {
  std::string message;
  try {
    handler();
    return true;
  } catch (const korvane::Exception& e) {
    message = e.Message();
  } catch (const std::exception& e) {
    message = e.what();
  }
  // Shown once the exception is finished with: a front end may suspend the whole call stack
  // while its box waits (the web page does), which must not happen inside a catch block.
  Show(message);
  return false;
}

void ErrorTrap::Show(const std::string& message) {
  // One box at a time: no event the window takes while its box is open can fail, and a front
  // end that suspends its stack in the box (the page) could not open a second one.
  if (open_)
    return;
  // Restored however the box ends, so a throwing front end cannot leave ticks blocked for good.
  struct Open {
    bool& flag;
    explicit Open(bool& f) : flag(f) { flag = true; }
    ~Open() { flag = false; }
  } open(open_);
  box_.Show(title_, BoxText(message));
}

}  // namespace korvane::control
