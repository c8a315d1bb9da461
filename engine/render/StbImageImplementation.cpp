// The one place stb_image's implementation is compiled; it is slow to build, so it
// lives alone and rarely recompiles.
// Only PNG is decoded: every other decoder is code a hostile file could reach.
#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
