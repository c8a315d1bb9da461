/*
 * Holds the GLSL text of two programs: one that lights, shadows and fogs surfaces, and one that
 * writes only depth as seen from the light. The lit vertex stage passes world position, normal,
 * light-space position and a fog amount to its fragment stage. Both lit stages include the same
 * fog function, and uFog.w picks whose result is used.
 */
#include "engine/backend/desktop/Shaders.h"

namespace sd::shaders {

namespace {

// Shared by both stages: fog is computed per vertex on the low quality level.
const std::string kFogAmount = R"(
uniform vec4 uFog;  // start, end, on (0 or 1), per pixel (0 or 1)
float FogAmount(float distanceToCamera) {
  return uFog.z * clamp((distanceToCamera - uFog.x) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
}
)";

}  // namespace

// The version directive has to come first in a shader, so it is joined on ahead of the shared fog
// text, which must be defined above this string to be initialised before it. With fog from 10 to
// 50, a vertex at distance 30 gets (30 - 10) / 40 = 0.5; the 1e-4 floor avoids dividing by zero
// when start and end are equal.
const std::string kLitVertex = "#version 330 core\n" + kFogAmount + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uCameraPosition;
out vec3 vPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vLightClip;
out float vFog;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vPosition = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  vLightClip = uLightViewProjection * world;
  vFog = FogAmount(distance(world.xyz, uCameraPosition));
  gl_Position = uViewProjection * world;
}
)";

// Points outside the shadow map count as lit, and the small depth offset keeps a surface from
// shadowing itself. Back faces flip their normal, so both sides are lit properly. Ambient light
// scales from 1.0 for a normal pointing up to 0.4 for one pointing down. Emission is added before
// the fog, so glowing surfaces fade with distance too, while alpha is left unfogged.
const std::string kLitFragment = "#version 330 core\n" + kFogAmount + R"(
in vec3 vPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vLightClip;
in float vFog;
uniform vec4 uBaseColor;
uniform vec3 uEmission;
uniform vec3 uLightDirection;  // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec3 uCameraPosition;
uniform sampler2DShadow uShadowMap;
uniform int uShadowTaps;  // 0: no shadows; 1: one comparison; 4: four filtered ones, a soft edge
uniform float uShadowTexel;
uniform sampler2D uPicture;
uniform bool uShowsPicture;
out vec4 fragColor;

float LitByLight() {
  if (uShadowTaps == 0) return 1.0;
  vec3 p = vLightClip.xyz / vLightClip.w * 0.5 + 0.5;
  if (any(lessThan(p, vec3(0.0))) || any(greaterThan(p, vec3(1.0)))) return 1.0;
  p.z -= 0.0005;
  if (uShadowTaps == 1) return texture(uShadowMap, p);
  // Each filtered comparison blends 2 x 2 texels; four of them half a texel apart soften a 3 x 3 area.
  float sum = 0.0;
  for (int i = 0; i < 4; ++i) sum += texture(uShadowMap, vec3(p.xy + (vec2(i & 1, i >> 1) - 0.5) * uShadowTexel, p.z));
  return sum / 4.0;
}

void main() {
  vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
  vec3 colour;
  if (uShowsPicture) {
    // Pictures are already lit; image rows start at the top, OpenGL's at the bottom.
    colour = texture(uPicture, vec2(vUv.x, 1.0 - vUv.y)).rgb * uBaseColor.rgb;
  } else {
    float facing = max(dot(n, -uLightDirection), 0.0);
    // Cheap contact shading: the more a surface faces down, the less ambient light reaches it.
    float hemisphere = 0.7 + 0.3 * n.y;
    colour = uBaseColor.rgb * (uAmbient * hemisphere + uLightColor * facing * LitByLight());
  }
  colour += uEmission;
  float fog = uFog.w > 0.5 ? FogAmount(distance(vPosition, uCameraPosition)) : vFog;
  fragColor = vec4(mix(colour, uFogColor, fog), uBaseColor.a);
}
)";

// Position sits at location 0, as in the lit program, so the same vertex layout can feed both.
const std::string kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

// The body is empty because the rasteriser writes depth by itself.
const std::string kShadowFragment = R"(#version 330 core
void main() {}
)";

}  // namespace sd::shaders
