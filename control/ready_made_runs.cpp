#include "ready_made_runs.h"

#include <iterator>

#include "run_link.h"

namespace korvane::control {

namespace {

// clang-format off
constexpr ReadyMadeRun kRuns[] = {
    // The velocities are exchanged: each ball leaves with the other's.
    {"Masses égales, vitesses opposées", {"1", "2", "0,05", "5", "2", "-0,05"}},
    // Ball 2 runs into ball 1 at rest; the lighter ball 2 bounces back.
    {"Une boule au repos", {"1", "2", "0", "5", "1", "-0,05"}},
    // The heavy ball goes on, slower; the light one leaves faster than it came.
    {"Lourde contre légère", {"0", "10", "0,04", "4", "1", "-0,04"}},
    // The light ball bounces back; the heavy one, at rest, moves off slowly.
    {"Légère contre lourde", {"1", "1", "0,05", "4", "5", "0"}},
    // Both to the right, the faster behind: it catches up, and they trade places in speed.
    {"Dans le même sens, la plus rapide derrière", {"0", "3", "0,08", "2", "2", "0,02"}},
    // The window's own opening texts.
    {"Le réglage de départ", {"1", "5", "0,1", "5", "8", "-0,03"}},
};
// clang-format on

}  // namespace

std::span<const ReadyMadeRun> ReadyMadeRuns() {
  return kRuns;
}

std::vector<SharedText> TextsOf(const ReadyMadeRun& run) {
  std::vector<SharedText> texts;
  for (std::size_t i = 0; i < std::size(kSharedParameters); ++i)
    texts.push_back({kSharedParameters[i].field, run.texts[i]});
  return texts;
}

std::string QueryOf(const ReadyMadeRun& run) {
  const std::vector<SharedText> texts = TextsOf(run);
  return RunQuery(texts, "");
}

}  // namespace korvane::control
