#pragma once
// Labels rendered into textures through SDL2_ttf (shaped by HarfBuzz), in the font of
// the current language, white: the label's colour and its canvas groups' alpha tint them
// when drawn, so a fading label is not rendered again. A texture is rendered again only
// when the label's text, size, wrapping width or font changes; one unused for a while
// is dropped. Needs the window's OpenGL context current.
#include <map>
#include <string>
#include <tuple>

#include "engine/backend/desktop/FontSet.h"
#include "engine/ui/Text.h"

namespace sd {

struct TextTexture {
  unsigned texture = 0;
  int width = 0, height = 0;  // pixels
};

class TextRenderer {
 public:
  explicit TextRenderer(Engine& engine, FontFiles files = {});
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The picture of `text` at `fontSize` pixels, its lines wrapped at `wrapWidth` pixels
  // (0: only at line breaks) and aligned as `alignment` asks; null when the text is empty
  // or its font is missing.
  const TextTexture* Get(const std::string& text, int fontSize, TextAlignment alignment, int wrapWidth);
  // Ends the frame's use of textures: those unused for a while are dropped.
  void EndFrame();

  // How many times a label was rendered into a texture, for tests.
  long long renderCount() const { return renderCount_; }
  // Off: labels are rendered without their script's name, as unshaped text (tests only).
  void SetScriptShaping(bool on) { scriptShaping_ = on; }

 private:
  // Font file, script, size, wrapping width, horizontal alignment, text.
  using Key = std::tuple<std::string, std::string, int, int, int, std::string>;
  struct Entry {
    TextTexture picture;
    long long lastUsed = 0;
  };

  bool Render(const Key& key, TextTexture& out);

  FontSet fonts_;
  std::map<Key, Entry> cache_;
  long long frame_ = 0;
  long long renderCount_ = 0;
  bool scriptShaping_ = true;
};

}  // namespace sd
