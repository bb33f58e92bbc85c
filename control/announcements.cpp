#include "announcements.h"

namespace korvane::control {

std::string ImpactAnnouncement(const std::string& v1, const std::string& v2) {
  return "Choc : V1 = " + v1 + " m/s, V2 = " + v2 + " m/s.";
}

std::string ContactEndAnnouncement(const std::string& v1, const std::string& v2) {
  return "Fin du contact : V1 = " + v1 + " m/s, V2 = " + v2 + " m/s.";
}

std::string EndAnnouncement(const std::string& x1, const std::string& x2) {
  return "Simulation terminée : X1 = " + x1 + " m, X2 = " + x2 + " m.";
}

}  // namespace korvane::control
