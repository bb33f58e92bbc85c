// The lab's markup that the build writes into the page from the C++'s tables (page_markup.cpp
// gives each as a design value, one line each): the speeds to choose from and the ready-made
// runs as links, which work with scripts off.
#pragma once

#include <string>

namespace korvane::web {

// The speed choice, a group of radio buttons, the design's own speed checked.
std::string LabSpeedsMarkup();
// The ready-made runs, a list of links to the page's own address with each run's query.
std::string ReadyMadeRunsMarkup();

}  // namespace korvane::web
