// The texts of the run's plot, in French like the window: the names a screen reader gives its two
// pictures, the axes' titles, the mark of an impact and the legend.
#pragma once

namespace korvane::control {

inline constexpr const char* kPositionPlotName = "Courbes des positions X1 et X2 selon le temps";
inline constexpr const char* kVelocityPlotName = "Courbes des vitesses V1 et V2 selon le temps";
inline constexpr const char* kTimeTitle = "t (s)";
inline constexpr const char* kPositionTitle = "Position (m)";
inline constexpr const char* kVelocityTitle = "Vitesse (m/s)";
inline constexpr const char* kImpactMark = "choc";
inline constexpr const char* kBall1Legend = "boule 1";
inline constexpr const char* kBall2Legend = "boule 2";

}  // namespace korvane::control
