#include "ball_painter.h"

#include <algorithm>
#include <cmath>

#include "hash_noise.h"

namespace korvane::ballgen {
namespace {

constexpr int kSize = 100;
constexpr double kAmbient = 0.10;          // keeps the unlit side from going flat black
constexpr double kRimShade = 0.55;         // how much light the silhouette keeps
constexpr double kBodyRed = 235.0;         // the brightest red away from the highlight
constexpr double kPatchRadius = 24.0;      // where the highlight's green and blue die out
constexpr double kHighlightGreen = 126.0;  // green and blue at the highlight's peak
constexpr double kHighlightBlue = 127.0;
constexpr int kSubsamples = 4;  // per axis, for the coverage of rim pixels

struct Vec3 {
  double x, y, z;
};

double Dot(const Vec3& a, const Vec3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

double Clamp01(double v) {
  return std::clamp(v, 0.0, 1.0);
}

bool Inside(const BallLook& look, double x, double y) {
  const double dx = x - look.centre_x;
  const double dy = y - look.centre_y;
  return dx * dx + dy * dy <= look.radius * look.radius;
}

// The surface normal seen through a screen point (y grows downwards, z towards the viewer).
Vec3 Normal(const BallLook& look, double x, double y) {
  const double nx = (x - look.centre_x) / look.radius;
  const double ny = (y - look.centre_y) / look.radius;
  return {nx, ny, std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny))};
}

// The light whose mirror reflection towards the viewer lands exactly on the highlight.
Vec3 LightDirection(const BallLook& look) {
  const Vec3 half = Normal(look, look.highlight_x, look.highlight_y);
  return {2 * half.z * half.x, 2 * half.z * half.y, 2 * half.z * half.z - 1};
}

// Share of the pixel's square inside the disc, so the rim fades instead of stair-stepping.
double Coverage(const BallLook& look, int x, int y) {
  int hits = 0;
  for (int i = 0; i < kSubsamples; ++i) {
    for (int j = 0; j < kSubsamples; ++j) {
      const double sx = x + (i + 0.5) / kSubsamples - 0.5;
      const double sy = y + (j + 0.5) / kSubsamples - 0.5;
      if (Inside(look, sx, sy))
        ++hits;
    }
  }
  return static_cast<double>(hits) / (kSubsamples * kSubsamples);
}

// 1 on a vein line, falling to 0 beside it: the lines where a ramp along `slope`, bent by
// turbulence, crosses a whole number. Working on the sphere's surface makes them curve with it.
double VeinLines(const Vec3& n, double slope_x, double slope_y, std::uint32_t seed) {
  const double turbulence = FractalNoise(n.x * 2.6, n.y * 2.6, n.z * 2.6, 4, seed);
  const double t = slope_x * n.x + slope_y * n.y + 2.0 * turbulence;
  const double distance = std::fabs(t - std::floor(t + 0.5));
  const double v = Clamp01(1.0 - distance / 0.07);
  return v * v;
}

// Bold veins running across, and fainter ones crossing them, as in marble.
double Vein(const Vec3& n, std::uint32_t seed) {
  return std::max(VeinLines(n, 1.5, 3.1, seed), 0.55 * VeinLines(n, -2.6, 1.2, seed + 31));
}

// Veins mostly in the upper half: full weight at the top, none below a little under the middle.
double VeinWeight(const Vec3& n) {
  return Clamp01(0.35 - n.y);
}

// 0..1 per row, changing sharply from one row to the next and only slowly along a row.
double Streak(int x, int y, std::uint32_t seed) {
  const double bend = 1.5 * (FractalNoise(x * 0.035, y * 0.02, 0.5, 2, seed + 7) - 0.5);
  const double row = y + bend;
  return 0.8 * ValueNoise(0.5, row, 0.5, seed + 11) +
         0.2 * ValueNoise(0.5, row * 0.3, 0.5, seed + 13);
}

std::uint8_t ToByte(double v) {
  return static_cast<std::uint8_t>(std::clamp(std::floor(v + 0.5), 0.0, 255.0));
}

}  // namespace

RgbImage PaintBall(const BallLook& look) {
  RgbImage image(kSize, kSize);
  const Vec3 light = LightDirection(look);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (!Inside(look, x, y))
        continue;
      const Vec3 n = Normal(look, x, y);
      double body = kAmbient + (1 - kAmbient) * std::max(0.0, Dot(n, light));
      body *= kRimShade + (1 - kRimShade) * n.z;
      if (look.vein_depth > 0)
        body *= 1 - look.vein_depth * Vein(n, look.seed) * VeinWeight(n);
      if (look.streak_depth > 0)
        body *= 1 - look.streak_depth * Streak(x, y, look.seed);

      const double hx = x - look.highlight_x;
      const double hy = y - look.highlight_y;
      const double u = Clamp01((hx * hx + hy * hy) / (kPatchRadius * kPatchRadius));
      const double glow = (1 - u) * (1 - u) * (1 - u) * (1 - u);

      const double cover = Coverage(look, x, y);
      const double base = kBodyRed * look.brightness * body;
      const double red = (base + (255 - base) * glow) * cover;
      Rgb& p = image.At(x, y);
      p.r = std::max<std::uint8_t>(1, ToByte(red));  // pure black would be drawn transparent
      p.g = ToByte(kHighlightGreen * glow * cover);
      p.b = ToByte(kHighlightBlue * glow * cover);
    }
  }
  return image;
}

}  // namespace korvane::ballgen
