/*
 * Encodes RGBA pixels as a PNG, four tightly packed bytes per pixel, and turns a failed write into
 * an exception.
 */
#include "engine/backend/desktop/ScreenshotFile.h"

#include <stb_image_write.h>

#include "engine/backend/desktop/DesktopError.h"

namespace sd {

void WritePngFile(const std::string& path, const ImageData& image) {
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4))
    throw DesktopError("cannot write the screenshot " + path);
}

}  // namespace sd
