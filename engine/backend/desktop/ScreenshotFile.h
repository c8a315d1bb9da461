#pragma once
// Screenshots as PNG files.
#include <string>

#include "engine/render/ImageFile.h"

namespace sd {

// Throws DesktopError naming the file when it cannot be written.
void WritePngFile(const std::string& path, const ImageData& image);

}  // namespace sd
