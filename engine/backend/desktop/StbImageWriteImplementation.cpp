// The one place stb_image_write's implementation is compiled; it is slow to build, so it
// lives alone and rarely recompiles.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
