// An image file (sprites, textures).
#include "engine/core/Errors.h"
#include "engine/render/ImageFile.h"
#include "tests/fuzz/FuzzInput.h"

// A LoadError is the accepted answer to malformed bytes; other exceptions leave the function
// uncaught.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    sd::LoadImageFile(fuzz::AsFile(data, size, "fuzz.png"));
  } catch (const sd::LoadError&) {
  }
  return 0;
}
