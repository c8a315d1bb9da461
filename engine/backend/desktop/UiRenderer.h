#pragma once
// Draws the UI module's draw list over the 3D view: root canvases in their sorting order
// (so a fade overlay on a high order covers everything), each image as a quad of its
// colour, sprite and fill, each label as its text texture aligned in its rect, all tinted
// by their canvas groups' alpha; then the outside services' banner and cards on top. It
// also keeps the UI laid out on the window's size.
//
//   ui.MatchWindow(width, height);   // before the engine's frame
//   ui.Render(width, height);        // after the scene renderer's
#include <map>
#include <memory>
#include <vector>

#include "engine/backend/desktop/DesktopCards.h"
#include "engine/backend/desktop/ShaderProgram.h"
#include "engine/backend/desktop/TextRenderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiModule.h"

namespace sd {

class UiRenderer {
 public:
  // Needs the window's OpenGL context current; throws DesktopError when the driver refuses a shader.
  // An engine without a UI module draws no UI.
  explicit UiRenderer(Engine& engine, FontFiles fonts = {});
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  void MatchWindow(int width, int height);
  // Draws into the window's back buffer, `width` x `height` pixels, over what is there.
  void Render(int width, int height);

  TextRenderer& text() { return text_; }
  const DesktopCards& cards() const { return cards_; }

 private:
  struct SpriteTexture {
    Sprite sprite;  // holds the image, so that its address names no other image while cached
    unsigned texture = 0;
    long long lastUsed = 0;
  };

  unsigned TextureOf(const Sprite& sprite);
  void DrawQuad(unsigned texture, const ScreenRect& rect, Vec2 uvMin, Vec2 uvMax, Color color);
  void DrawLabel(const std::string& text, int fontSize, TextAlignment alignment, const ScreenRect& rect, Color color);
  void DropUnusedSprites();

  UiModule& ui_;
  ShaderProgram program_;
  int screenUniform_, rectUniform_, uvUniform_, colorUniform_;
  unsigned vertexArray_ = 0;
  unsigned white_ = 0;  // the texture of an image without a sprite
  TextRenderer text_;
  DesktopCards cards_;
  std::map<const ImageData*, SpriteTexture> sprites_;
  std::vector<UiDrawItem> items_;
  long long frame_ = 0;
};

}  // namespace sd
