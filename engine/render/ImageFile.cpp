#include "engine/render/ImageFile.h"

#include <stb_image.h>

#include <stdexcept>

namespace sd {

ImageData LoadImageFile(const std::string& path) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!pixels) throw std::runtime_error(std::string("cannot read the image (") + stbi_failure_reason() + ")");
  ImageData image;
  image.width = width;
  image.height = height;
  image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return image;
}

}  // namespace sd
