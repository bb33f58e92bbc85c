// The application's error handler: every event runs inside Run(), and an error that reaches it
// is shown in the modal error box while the program carries on. One box at a time: the box is
// modal, and ticks that fall due while it is open are dropped (see BoxOpen).
#pragma once

#include <functional>
#include <string>

#include "front_end_parts.h"

namespace korvane::control {

// The message as the box shows it: a "." is added when the last byte sorts after "." ("Floating
// point overflow" -> "Floating point overflow."; "Ends in a comma," and "Ends." stay as they are).
std::string BoxText(const std::string& message);

class ErrorTrap {
 public:
  // title: the application's title, the caption of every box (see application_title.h). The box
  // is not announced: a reader hears its text from the box itself as it opens, and hearing it a
  // second time from the announcer would only repeat it.
  ErrorTrap(ErrorBox& box, std::string title);

  // Runs handler; an exception that leaves it is shown in the box, and goes no further. Returns
  // false when the handler stopped on an error.
  bool Run(const std::function<void()>& handler);

  // True while a box is open.
  bool BoxOpen() const { return open_; }
  const std::string& Title() const { return title_; }

 private:
  void Show(const std::string& message);

  ErrorBox& box_;
  std::string title_;
  bool open_ = false;
};

}  // namespace korvane::control
