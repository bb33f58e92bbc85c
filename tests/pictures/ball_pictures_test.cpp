// The two ball pictures in resources/: a bitmap format every loader reads, black corners for the
// transparent colour, the disc's size, the highlight, the colour make-up and ball 2's streaks.
// The files are read with a decoder of this test's own, not the generator's writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "ball_pictures.h"
#include "bmp_writer.h"

namespace korvane {
namespace {

using ballgen::Rgb;
using ballgen::RgbImage;
using Bytes = std::vector<std::uint8_t>;

constexpr int kSide = 100;
constexpr int kPixelOffset = 14 + 40;
constexpr int kStride = kSide * 3;  // 300, already a multiple of 4: no row padding

struct PictureCase {
  const char* file_name;
  int last_lit;                     // last lit column and row; the first is always 1
  std::vector<int> highlight_rows;  // rows whose pixel in column 56 is the highlight's peak
  bool streaked;
};

const PictureCase kCases[] = {
    {"ball1.bmp", 99, {62}, false},
    {"ball2.bmp", 98, {61, 62}, true},
};

void PrintTo(const PictureCase& c, std::ostream* os) {
  *os << c.file_name;
}

Bytes ReadFile(const std::string& name) {
  std::ifstream in(std::filesystem::path(KORVANE_RESOURCES_DIR) / name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t Le(const Bytes& bytes, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i)
    v = v << 8 | bytes.at(at + i);
  return v;
}

// Top-down pixels from a file already known to be 100 x 100, 24-bit and bottom-up.
RgbImage Decode(const Bytes& bytes) {
  RgbImage image(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const std::size_t at = kPixelOffset + (kSide - 1 - y) * kStride + x * 3;
      image.At(x, y) = {bytes.at(at + 2), bytes.at(at + 1), bytes.at(at)};
    }
  }
  return image;
}

bool Lit(const Rgb& p) {
  return p != Rgb{};
}
int Brightness(const Rgb& p) {
  return p.r + p.g + p.b;
}

// Mean brightness change between lit neighbours one row apart over that between lit
// neighbours one column apart: how strongly the picture is streaked across.
double StreakRatio(const RgbImage& image) {
  double down = 0, across = 0;
  int down_pairs = 0, across_pairs = 0;
  for (int y = 0; y + 1 < kSide; ++y) {
    for (int x = 0; x + 1 < kSide; ++x) {
      const Rgb& p = image.At(x, y);
      if (!Lit(p))
        continue;
      if (Lit(image.At(x, y + 1))) {
        down += std::abs(Brightness(p) - Brightness(image.At(x, y + 1)));
        ++down_pairs;
      }
      if (Lit(image.At(x + 1, y))) {
        across += std::abs(Brightness(p) - Brightness(image.At(x + 1, y)));
        ++across_pairs;
      }
    }
  }
  return (down / down_pairs) / (across / across_pairs);
}

class BallPicture : public testing::TestWithParam<PictureCase> {
 protected:
  void SetUp() override {
    bytes_ = ReadFile(GetParam().file_name);
    ASSERT_EQ(bytes_.size(), std::size_t{kPixelOffset + kStride * kSide}) << "missing or cut";
  }
  RgbImage Image() const { return Decode(bytes_); }

  Bytes bytes_;
};

TEST_P(BallPicture, IsExactlyWhatTheGeneratorPaints) {
  for (const auto& picture : ballgen::BallPictures()) {
    if (std::string(picture.file_name) != GetParam().file_name)
      continue;
    EXPECT_TRUE(ballgen::EncodeBmp24(ballgen::PaintBall(picture.look)) == bytes_)
        << "run the ballgen_regenerate target and commit the pictures";
    return;
  }
  FAIL() << "the generator does not make " << GetParam().file_name;
}

TEST_P(BallPicture, HeadersDescribeAnUncompressedBottomUp24BitBitmap) {
  EXPECT_EQ(bytes_[0], 'B');
  EXPECT_EQ(bytes_[1], 'M');
  EXPECT_EQ(Le(bytes_, 2, 4), bytes_.size());
  EXPECT_EQ(Le(bytes_, 10, 4), std::uint32_t{kPixelOffset});
  EXPECT_EQ(Le(bytes_, 14, 4), 40u);  // BITMAPINFOHEADER
  EXPECT_EQ(Le(bytes_, 18, 4), std::uint32_t{kSide});
  EXPECT_EQ(Le(bytes_, 22, 4), std::uint32_t{kSide});  // positive: bottom-up
  EXPECT_EQ(Le(bytes_, 26, 2), 1u);
  EXPECT_EQ(Le(bytes_, 28, 2), 24u);
  EXPECT_EQ(Le(bytes_, 30, 4), 0u);  // BI_RGB
}

TEST_P(BallPicture, BlackAroundADiscWithoutHoles) {
  const RgbImage image = Image();
  for (int corner : {0, kSide - 1}) {
    EXPECT_FALSE(Lit(image.At(corner, 0)));
    EXPECT_FALSE(Lit(image.At(corner, kSide - 1)));
  }
  // The transparent colour is that of the first pixel stored: the bottom-left one.
  EXPECT_EQ(bytes_[kPixelOffset] | bytes_[kPixelOffset + 1] | bytes_[kPixelOffset + 2], 0);

  // Each row and each column is lit in one unbroken run: a lit pixel that came out pure
  // black would show the window through the ball.
  int first_row = kSide, last_row = -1, first_col = kSide, last_col = -1;
  for (int line = 0; line < kSide; ++line) {
    for (bool by_rows : {true, false}) {
      int first = -1, last = -1, count = 0;
      for (int i = 0; i < kSide; ++i) {
        if (!Lit(by_rows ? image.At(i, line) : image.At(line, i)))
          continue;
        if (first < 0)
          first = i;
        last = i;
        ++count;
      }
      if (count == 0)
        continue;
      EXPECT_EQ(count, last - first + 1) << (by_rows ? "row " : "column ") << line;
      if (by_rows) {
        first_row = std::min(first_row, line), last_row = std::max(last_row, line);
        first_col = std::min(first_col, first), last_col = std::max(last_col, last);
      }
    }
  }
  EXPECT_EQ(first_col, 1);
  EXPECT_EQ(first_row, 1);
  EXPECT_EQ(last_col, GetParam().last_lit);
  EXPECT_EQ(last_row, GetParam().last_lit);
}

TEST_P(BallPicture, HighlightPeaksAtItsPlace) {
  const RgbImage image = Image();
  for (int row : GetParam().highlight_rows) {
    EXPECT_EQ(image.At(56, row), (Rgb{255, 126, 127})) << "row " << row;
  }
  for (const Rgb& p : image.pixels)
    EXPECT_LE(p.b, 127);
}

TEST_P(BallPicture, MostlyPureRedWithGreenAndBlueOnlyAroundTheHighlight) {
  const RgbImage image = Image();
  const double highlight_row = GetParam().highlight_rows.front();
  int lit = 0, pure_red = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Rgb& p = image.At(x, y);
      EXPECT_LE(std::abs(p.g - p.b), 2) << x << ", " << y;
      if (!Lit(p))
        continue;
      ++lit;
      if (p.g == 0 && p.b == 0)
        ++pure_red;
      if (p.g > 8 || p.b > 8) {
        EXPECT_LE(std::hypot(x - 56, y - highlight_row), 20.0) << x << ", " << y;
      }
    }
  }
  const double fraction = static_cast<double>(pure_red) / lit;
  std::cout << GetParam().file_name << ": pure red " << fraction << " of " << lit
            << " lit pixels\n";
  EXPECT_GE(fraction, 0.7);
  EXPECT_LE(fraction, 0.9);
}

TEST_P(BallPicture, LitFromTheLowerRight) {
  const RgbImage image = Image();
  long upper_left = 0, lower_right = 0;
  for (int y = 0; y < kSide / 2; ++y) {
    for (int x = 0; x < kSide / 2; ++x) {
      upper_left += Brightness(image.At(x, y));
      lower_right += Brightness(image.At(kSide - 1 - x, kSide - 1 - y));
    }
  }
  EXPECT_LT(upper_left * 2, lower_right);
}

TEST_P(BallPicture, StreakedAcrossOnlyWhenMeantToBe) {
  const double ratio = StreakRatio(Image());
  std::cout << GetParam().file_name << ": row-to-row over column-to-column change " << ratio
            << "\n";
  if (GetParam().streaked) {
    EXPECT_GT(ratio, 2.0);
  } else {
    EXPECT_LT(ratio, 2.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Resources, BallPicture, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PictureCase>& row) {
                           std::string name = row.param.file_name;
                           return name.substr(0, name.find('.'));
                         });

TEST(BallPictures, SecondBallIsTheDarker) {
  long sums[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    for (const Rgb& p : Decode(ReadFile(kCases[i].file_name)).pixels)
      sums[i] += p.r;
  }
  EXPECT_LT(sums[1], sums[0]);
}

}  // namespace
}  // namespace korvane
