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

// Throws std::runtime_error saying why the file cannot be read (PNG, JPEG, BMP, TGA ...).
ImageData LoadImageFile(const std::string& path);

}  // namespace sd
