// A native stand-in for the page around the page's C++ (web/dom_bridge.h): what the page would
// show, kept in plain members, and its error box, which stays open while the page goes on
// calling the entry points, as the page's suspended box does.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "run_state.h"

namespace korvane::fuzz {

struct StandInPage {
  // By control index, as the page's markup numbers its elements.
  std::vector<std::string> values, captions;
  std::vector<bool> enabled;
  std::vector<int> lefts, tops;
  bool timerOn = false;
  std::optional<control::RunState> run;  // as the page's C++ last wrote it
  int clientWidth = 711, clientHeight = 234;
  int focused = -1;  // the control with the focus, -1 for the page itself (or the box's OK)
  int boxesOpen = 0, mostBoxesOpen = 0;
  // Runs while a box is open, until the user answers it; the box closes when it returns.
  std::function<void()> whileBoxOpen;

  // The page as its markup opens it: the design's texts, captions, flags and places.
  void Reset();
};

StandInPage& Page();

}  // namespace korvane::fuzz
