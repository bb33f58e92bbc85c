#include "lab_markup.h"

#include <stdexcept>

#include "lab_speed.h"
#include "ready_made_runs.h"

namespace korvane::web {

namespace {

// A text of the C++'s tables as it stands in an element or an attribute: none holds "<", ">" or
// a quote, and a query's "&" is always followed by a parameter's name, which no character
// reference takes. Written as references they would end in ";", which the build cannot carry
// (it reads these values as a CMake list, page_from_design.cmake).
std::string Plain(const std::string& text) {
  if (text.find_first_of("<>\"';") != std::string::npos)
    throw std::invalid_argument("no plain text for the page: " + text);
  return text;
}

}  // namespace

std::string LabSpeedsMarkup() {
  std::string html = "<fieldset id=\"labSpeed\"><legend>Vitesse :</legend>";
  for (int i = 0; i < static_cast<int>(korvane::control::Speeds().size()); ++i) {
    html += std::string("<label><input type=\"radio\" name=\"labSpeed\" value=\"") +
            std::to_string(i) + "\"" + (i == 0 ? " checked" : "") + "> " +
            korvane::control::Speeds()[i].label + "</label>";
  }
  return html + "</fieldset>";
}

std::string ReadyMadeRunsMarkup() {
  std::string html = "<ul id=\"labRunList\">";
  for (const korvane::control::ReadyMadeRun& run : korvane::control::ReadyMadeRuns()) {
    html += "<li><a href=\"" + Plain(korvane::control::QueryOf(run)) + "\">" + Plain(run.name) +
            "</a></li>";
  }
  return html + "</ul>";
}

}  // namespace korvane::web
