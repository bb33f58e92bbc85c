// How a shared run's texts reach the window: as a user would type them into it once it has opened
// (created, then shown at its first size, both balls on the floor where the design's texts place
// them). Field after field in the tab order, each text replaces its field's whole text in one
// step, as a paste does. So a link shows the same boxes and the same pictures as typing its texts
// into the opened window: an unreadable position its box at once, ball 1 placed before X2 is read.
#pragma once

#include <string_view>
#include <vector>

#include "run_control.h"
#include "shared_run.h"

namespace korvane::control {

// The address's texts (SharedTexts) in the order a user types them: the tab order.
std::vector<SharedText> SharedTextsAsTyped(std::string_view query);

// Types them into the opened window's fields. A position's text fires its change event, box and
// all, also when the field held that text already: a paste over the same text is still an edit.
void TypeSharedTexts(std::string_view query, const Parts& parts, RunControl& control);

}  // namespace korvane::control
