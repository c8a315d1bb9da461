// The one place stb_image's implementation is compiled; it is slow to build, so it
// lives alone and rarely recompiles.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
