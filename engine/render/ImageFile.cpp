#include "engine/render/ImageFile.h"

#include <stb_image.h>

#include <cstring>

#include "engine/core/Errors.h"
#include "engine/core/FileContents.h"

namespace sd {

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// A PNG of ours compresses well; this only stops a file that is no image of ours.
constexpr size_t kMaxImageFileBytes = 64u << 20;

}  // namespace

ImageData LoadImageFile(const std::string& path) {
  const std::string bytes = ReadFileContents(path, kMaxImageFileBytes);
  auto fail = [&](const std::string& why) -> void { throw LoadError(path + ": cannot read the image (" + why + ")"); };
  if (bytes.size() < sizeof kPngSignature || std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) != 0)
    fail("not a PNG file");
  // The header alone says how much decoding would take: refuse a huge image before it starts.
  // It is the first chunk: length, "IHDR", then width and height, big-endian.
  if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) fail("its header is damaged");
  auto header = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  const uint32_t declaredWidth = header(16), declaredHeight = header(20);
  if (declaredWidth > kMaxImageSide || declaredHeight > kMaxImageSide)
    fail("it is " + std::to_string(declaredWidth) + " x " + std::to_string(declaredHeight) + " pixels; an image is at most " +
         std::to_string(kMaxImageSide) + " x " + std::to_string(kMaxImageSide));
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (!pixels) {
    const char* reason = stbi_failure_reason();
    fail(reason && *reason ? reason : "its data is damaged");
  }
  ImageData image;
  image.width = width;
  image.height = height;
  image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return image;
}

}  // namespace sd
