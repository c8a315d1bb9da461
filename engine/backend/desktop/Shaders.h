#pragma once
// GLSL 3.30 sources of the renderer's programs.
#include <string>

namespace sd::shaders {

// Lit surfaces: base and emission colour, a directional light with optional shadow map,
// ambient light, distance fog (per vertex or per pixel), and the picture of a camera
// texture on mirror-like surfaces.
extern const std::string kLitVertex;
extern const std::string kLitFragment;
// Depth only, from the light, for the shadow map.
extern const std::string kShadowVertex;
extern const std::string kShadowFragment;

}  // namespace sd::shaders
