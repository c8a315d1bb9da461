/*
 * Draws the UI as tinted, textured quads over whatever the back buffer holds. Each frame it
 * collects the UI module's draw items, draws images from a sprite texture cache and labels through
 * the text renderer, then puts the card panels on top. One shader serves them all, with a white
 * texel standing in where only a colour is wanted. Textures not used for a while are deleted after
 * drawing, counted by a frame number that advances last.
 */
#include <epoxy/gl.h>

#include "engine/backend/desktop/UiRenderer.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sd {

namespace {

constexpr long long kDropUnusedSpritesAfter = 300;  // frames
constexpr int kCardFontSize = 20;  // pixels

// One quad per call, its corners made from the vertex number: no vertex buffer needed.
const std::string kUiVertex = R"(#version 330 core
uniform vec2 uScreen;  // pixels
uniform vec4 uRect;    // left, top, right, bottom in pixels from the top left
uniform vec4 uUv;      // the texture's coordinates at the top left and the bottom right
out vec2 vUv;
void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  vec2 p = mix(uRect.xy, uRect.zw, corner);
  vUv = mix(uUv.xy, uUv.zw, corner);
  gl_Position = vec4(p.x / uScreen.x * 2.0 - 1.0, 1.0 - p.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// The texture is multiplied by the colour, so the white texel yields the plain colour and white
// label pictures take on the label's.
const std::string kUiFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * uColor; }
)";

// Rows from the top, as images are decoded: texture coordinate 0 is the top row.
GLuint Upload(int width, int height, const uint8_t* rgba) {
  // Rows are read as tightly packed, which relies on GL_UNPACK_ROW_LENGTH being 0; the text
  // renderer resets it after its own uploads.
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

// Where a label's picture of `size` pixels sits in its rect, on whole pixels so that it stays sharp.
ScreenRect Aligned(const ScreenRect& rect, TextAlignment alignment, Vec2 size) {
  // The alignment counts row by row, three columns each: 5 is column 2, row 1. A 60 x 20 label in
  // a 100 x 40 rect leaves 40 x 20 of room, so it starts 40 right and 10 down. For a label larger
  // than its rect the room is negative, and it overhangs according to its alignment.
  const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  const Vec2 room = rect.size() - size;
  const Vec2 min{std::round(rect.min.x + room.x * 0.5f * static_cast<float>(column)),
                 std::round(rect.min.y + room.y * 0.5f * static_cast<float>(row))};
  return {min, min + size};
}

}  // namespace

// Members are initialised in the order the class declares them, so the program has to stay
// declared ahead of the uniform locations looked up in it.
UiRenderer::UiRenderer(Engine& engine, FontFiles fonts)
    : ui_(engine.module<UiModule>()),
      program_("ui", kUiVertex, kUiFragment),
      screenUniform_(program_.Uniform("uScreen")),
      rectUniform_(program_.Uniform("uRect")),
      uvUniform_(program_.Uniform("uUv")),
      colorUniform_(program_.Uniform("uColor")),
      text_(engine, std::move(fonts)),
      cards_(engine) {
  // It has no attributes, but a core profile context refuses to draw without a vertex array bound.
  glGenVertexArrays(1, &vertexArray_);
  const uint8_t white[4] = {255, 255, 255, 255};
  white_ = Upload(1, 1, white);
}

// The context must still be current here, and also while the members that own OpenGL objects are
// destroyed afterwards.
UiRenderer::~UiRenderer() {
  for (auto& [image, sprite] : sprites_) glDeleteTextures(1, &sprite.texture);
  glDeleteTextures(1, &white_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void UiRenderer::MatchWindow(int width, int height) {
  // An empty window keeps the last layout, and an unchanged size is not set again.
  if (width > 0 && height > 0 && ui_.screenSize() != Vec2(width, height)) ui_.SetScreenSize(width, height);
}

unsigned UiRenderer::TextureOf(const Sprite& sprite) {
  const ImageData* image = sprite.image();
  if (!image) return white_;
  // Sprites that share an image share one texture. A new slot starts with texture 0, which marks
  // it as not uploaded yet.
  SpriteTexture& slot = sprites_[image];
  if (!slot.texture) {
    slot.sprite = sprite;
    slot.texture = Upload(image->width, image->height, image->rgba.data());
  }
  slot.lastUsed = frame_;
  return slot.texture;
}

void UiRenderer::DrawQuad(unsigned texture, const ScreenRect& rect, Vec2 uvMin, Vec2 uvMax, Color color) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glUniform4f(rectUniform_, rect.min.x, rect.min.y, rect.max.x, rect.max.y);
  glUniform4f(uvUniform_, uvMin.x, uvMin.y, uvMax.x, uvMax.y);
  glUniform4f(colorUniform_, color.r, color.g, color.b, color.a);
  // Vertex numbers 0 to 3 give the corners (0,0), (1,0), (0,1) and (1,1), which a strip joins into
  // two triangles.
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void UiRenderer::DrawLabel(const std::string& text, int fontSize, TextAlignment alignment, const ScreenRect& rect,
                           Color color) {
  // The rect's width is the wrapping width, so a label whose rect changes width is rendered anew.
  const TextTexture* label = text_.Get(text, fontSize, alignment, static_cast<int>(std::round(rect.size().x)));
  if (!label) return;
  const Vec2 size(static_cast<float>(label->width), static_cast<float>(label->height));
  DrawQuad(label->texture, Aligned(rect, alignment, size), {0, 0}, {1, 1}, color);
}

void UiRenderer::Render(int width, int height) {
  ui_.CollectDrawList(items_);
  // Quads are placed in the UI's own screen units and the viewport in window pixels; the layout
  // fills the window even if the two differ.
  const Vec2 screen = ui_.screenSize();

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  // Without depth testing the draw order alone decides what covers what.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha is blended with its own factors so that an opaque back buffer stays opaque:
  // half-transparent over 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_.id());
  glUniform2f(screenUniform_, screen.x, screen.y);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vertexArray_);

  for (const UiDrawItem& item : items_) {
    // Fully transparent items are not looked up either, so their textures age and may be dropped.
    if (item.color.a <= 0) continue;
    if (item.image) {
      DrawQuad(TextureOf(item.image->sprite), item.visibleRect, item.uvMin, item.uvMax, item.color);
      continue;
    }
    // Text is rendered at its final size rather than stretched: size 24 at scale 1.5 becomes 36. A
    // size that rounds to 0 draws nothing.
    const int fontSize = static_cast<int>(std::round(static_cast<float>(item.text->fontSize) * item.textScale));
    DrawLabel(item.text->text, fontSize, item.text->alignment, item.rect, item.color);
  }
  for (const CardPanel& panel : cards_.Panels()) {
    DrawQuad(white_, panel.rect, {0, 0}, {1, 1}, panel.color);
    const Color ink = panel.card ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1};  // the banner is light
    DrawLabel(panel.label, kCardFontSize, TextAlignment::Center, panel.rect, ink);
  }

  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  // Both caches are trimmed only once every quad is drawn, because this can delete textures the
  // loops above were using.
  text_.EndFrame();
  DropUnusedSprites();
  ++frame_;
}

void UiRenderer::DropUnusedSprites() {
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    // Erasing the entry also lets go of the sprite it held. Should the image be drawn again later,
    // TextureOf uploads it afresh.
    if (frame_ - it->second.lastUsed < kDropUnusedSpritesAfter) {
      ++it;
      continue;
    }
    glDeleteTextures(1, &it->second.texture);
    it = sprites_.erase(it);
  }
}

}  // namespace sd
