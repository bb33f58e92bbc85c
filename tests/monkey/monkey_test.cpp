// Thousands of seeded random events on the real window: clicks, keys, typing, pastes, resizes,
// minimising and ticks. After each one the window must still keep every rule; a failure names
// the seed and the events that led to it. KORVANE_MONKEY_SEED and KORVANE_MONKEY_EVENTS choose
// another run (tests/monkey/monkey.sh), KORVANE_MONKEY_MINIMISE=1 cuts a failing run down,
// KORVANE_MONKEY_TRACE=1 prints each event first (to find the one that crashes).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "monkey_fixture.h"
#include "monkey_minimise.h"

namespace korvane::testing {
namespace {

unsigned long EnvNumber(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

std::string Listing(const std::vector<MonkeyEvent>& events, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to; ++i)
    text += "  " + std::to_string(i) + ": " + Describe(events[i]) + "\n";
  return text;
}

TEST_F(MonkeyTest, RandomEventsKeepEveryRule) {
  const auto seed = static_cast<std::uint32_t>(EnvNumber("KORVANE_MONKEY_SEED", 20261218));
  const auto count = static_cast<int>(EnvNumber("KORVANE_MONKEY_EVENTS", 3000));
  std::printf("monkey: seed %u, %d events\n", seed, count);  // before any crash can hide it
  std::fflush(stdout);
  std::vector<MonkeyEvent> events = RandomEvents(seed, count);
  const std::optional<Fault> fault = Run(events, EnvNumber("KORVANE_MONKEY_TRACE", 0) != 0);
  if (!fault)
    return;

  std::string report = "seed " + std::to_string(seed) + ", after event " +
                       std::to_string(fault->event) + " " + Describe(events[fault->event]) +
                       ":\n  " + fault->rule + "\n  (" + fault->detail + ")\nthe events before:\n" +
                       Listing(events, fault->event > 15 ? fault->event - 15 : 0, fault->event);
  if (EnvNumber("KORVANE_MONKEY_MINIMISE", 0) != 0) {
    events.resize(fault->event + 1);
    const std::vector<MonkeyEvent> shortest = MinimiseFailure(events, fault->rule);
    report += "the same rule broken by " + std::to_string(shortest.size()) + " events:\n" +
              Listing(shortest, 0, shortest.size());
  } else {
    report += "cut it down with: tests/monkey/monkey.sh " + std::to_string(seed) + " " +
              std::to_string(fault->event + 1) + "\n";
  }
  ADD_FAILURE() << report;
}

TEST(MonkeyMinimise, KeepsOnlyTheEventsTheFailureNeeds) {
  // A failure that needs a 3 and, later, a 7: shows at the 7.
  const auto failsAt = [](const std::vector<int>& items) -> std::optional<std::size_t> {
    bool three = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
      three = three || items[i] == 3;
      if (three && items[i] == 7)
        return i;
    }
    return std::nullopt;
  };
  std::vector<int> items;
  for (int round = 0; round < 5; ++round) {
    for (int i = 0; i < 20; ++i)
      items.push_back(i);
  }
  EXPECT_EQ(Minimise(items, failsAt), (std::vector<int>{3, 7}));
  EXPECT_EQ(Minimise(std::vector<int>{7, 3}, failsAt), (std::vector<int>{7, 3}));  // never failed
}

}  // namespace
}  // namespace korvane::testing
