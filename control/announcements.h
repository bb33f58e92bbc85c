// The texts a screen reader is told of a run (see Announcer in front_end_parts.h), with the
// numbers as the fields show them:
//   "Simulation lancée."  "Simulation en pause."  "Simulation réinitialisée."
//   "Choc : V1 = -0,06 m/s, V2 = 0,07 m/s."
//   "Fin du contact : V1 = 0,1 m/s, V2 = -0,03 m/s."
//   "Simulation terminée : X1 = -1,04 m, X2 = 9,46000000000002 m."
#pragma once

#include <string>

namespace korvane::control {

inline constexpr const char* kRunStarted = "Simulation lancée.";
inline constexpr const char* kRunPaused = "Simulation en pause.";
inline constexpr const char* kRunReset = "Simulation réinitialisée.";

std::string ImpactAnnouncement(const std::string& v1, const std::string& v2);
std::string ContactEndAnnouncement(const std::string& v1, const std::string& v2);
std::string EndAnnouncement(const std::string& x1, const std::string& x2);

}  // namespace korvane::control
