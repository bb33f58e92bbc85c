// Ready-made runs, classic set-ups of a lesson on impacts, each given as the six texts of the
// window's fields (x1, m1, v1, x2, m2, v2, as kSharedParameters orders them), in the design's
// French with its decimal comma. Ball 1 starts left of ball 2 (X1 + 1 <= X2), and each run
// ends by itself, after at least one impact, in the page's window at its design size. The page
// lists them as links to its own address (run_link.h), written at build time.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "shared_run.h"

namespace korvane::control {

struct ReadyMadeRun {
  const char* name;                  // the link's text
  std::array<const char*, 6> texts;  // x1, m1, v1, x2, m2, v2
};

std::span<const ReadyMadeRun> ReadyMadeRuns();

// The run's texts, each named by its field.
std::vector<SharedText> TextsOf(const ReadyMadeRun& run);

// The link's query: "?x1=...&v2=...".
std::string QueryOf(const ReadyMadeRun& run);

}  // namespace korvane::control
