// The window under random events: a run replays a sequence on a fresh window and checks, after
// every event, the rules that must hold whatever the user does.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "monkey_event.h"
#include "window_fixture.h"

namespace korvane::testing {

class MonkeyTest : public WindowTest {
 protected:
  struct Fault {
    std::size_t event;  // index of the event after which the rule broke
    std::string rule, detail;
  };

  void SetUp() override;

  // Replays events on a fresh window; trace prints each event before it is performed.
  std::optional<Fault> Run(const std::vector<MonkeyEvent>& events, bool trace = false);

  // The shortest sequence found that breaks the same rule as events do.
  std::vector<MonkeyEvent> MinimiseFailure(const std::vector<MonkeyEvent>& events,
                                           const std::string& rule);

 private:
  void FreshWindow();
  // The rule the window breaks now, if any, and then every rule about error boxes too.
  const char* BrokenWindowRule() const;
  std::optional<Fault> BrokenRule(std::size_t event) const;
  void WhileBoxOpen();
  std::string Situation() const;

  int ticksWhileBox_ = 0;
  std::string boxFault_, boxFaultSituation_;  // the first rule broken while a box was open
};

}  // namespace korvane::testing
