// Whether the page shows the lab around its window: a page that embeds the window alone says
// "?lab=0". The first "lab" parameter decides (address_query.h decodes it); "0" hides the lab,
// any other value and none shows it.
#pragma once

#include <string_view>

namespace korvane::control {

bool LabShown(std::string_view query);

}  // namespace korvane::control
