#pragma once
// Decoded images (sprites, textures): RGBA, 8 bits a channel, rows from the top.
#include <cstdint>
#include <string>
#include <vector>

namespace sd {

struct ImageData {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, the first row is the top
};

// The widest and tallest image the game takes; the header of a larger one is refused
// before any decoding (a few hundred bytes can ask for gigabytes).
constexpr int kMaxImageSide = 8192;

// Decodes a PNG file (the one image format the game ships). Throws LoadError naming the
// file and why it cannot be read.
ImageData LoadImageFile(const std::string& path);

}  // namespace sd
