// ballgen: writes the two ball pictures, resources/ball1.bmp and resources/ball2.bmp.
//
// The pictures are painted, not drawn by hand, so they can be remade exactly: the noise behind
// the marble and the streaks is a seeded integer hash and the arithmetic avoids library
// functions whose last bits differ between systems. The committed files must equal this
// program's output byte for byte (the ball_pictures test checks it); after changing the look,
// run `cmake --build <build dir> --target ballgen_regenerate` and commit both files.
//
// Usage: ballgen <output folder>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "ball_pictures.h"
#include "bmp_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: ballgen <output folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  for (const auto& picture : korvane::ballgen::BallPictures()) {
    const auto bytes = korvane::ballgen::EncodeBmp24(korvane::ballgen::PaintBall(picture.look));
    const std::filesystem::path file = folder / picture.file_name;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::cerr << "ballgen: cannot write " << file << "\n";
      return 1;
    }
    std::cout << "wrote " << file.string() << "\n";
  }
  return 0;
}
