/*
 * Turns label text into white RGBA textures with SDL_ttf and caches them by everything that
 * affects their pixels. A lookup picks the font for the current language, renders on a miss and
 * stamps the entry with the current frame number. Ending the frame deletes entries whose stamp is
 * too old and advances the number, so it has to follow the drawing that uses the returned
 * pictures.
 */
#include <epoxy/gl.h>

#include "engine/backend/desktop/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/localization/Localization.h"

namespace sd {

namespace {

constexpr long long kDropUnusedAfter = 120;  // frames

// The column of the alignment: 0 left, 1 centre, 2 right.
int Column(TextAlignment a) { return static_cast<int>(a) % 3; }

int WrappedAlign(int column) {
  return column == 0 ? TTF_WRAPPED_ALIGN_LEFT : column == 1 ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT;
}

}  // namespace

TextRenderer::TextRenderer(Engine& engine, FontFiles files) : fonts_(engine, std::move(files)) {}

TextRenderer::~TextRenderer() {
  for (auto& [key, entry] : cache_) glDeleteTextures(1, &entry.picture.texture);
}

// The pointer refers into the cache, whose map nodes do not move when others are added, so it
// holds until EndFrame drops the entry. A failed render is not cached and is tried again on the
// next call.
const TextTexture* TextRenderer::Get(const std::string& text, int fontSize, TextAlignment alignment, int wrapWidth) {
  if (text.empty() || fontSize <= 0) return nullptr;
  FontChoice font = FontForLanguage(Localization::CurrentLanguage(), fonts_.files());
  // The script is part of the key, so shaped and unshaped pictures of one text never mix.
  if (!scriptShaping_) font.script.clear();
  // Only the column affects the pixels: alignments 1 and 4 both give column 1 and share a texture.
  // Negative widths become 0, meaning no wrapping.
  Key key{font.file, font.script, fontSize, std::max(wrapWidth, 0), Column(alignment), text};
  auto found = cache_.find(key);
  if (found == cache_.end()) {
    TextTexture picture;
    if (!Render(key, picture)) return nullptr;
    found = cache_.emplace(std::move(key), Entry{picture, 0}).first;
  }
  found->second.lastUsed = frame_;
  return &found->second.picture;
}

bool TextRenderer::Render(const Key& key, TextTexture& out) {
  const auto& [file, script, size, wrapWidth, column, text] = key;
  TTF_Font* font = fonts_.Open(file);
  if (!font) return false;
  TTF_SetFontSize(font, size);
  // The font is shared by every label in it: each render says its own script ("Zzzz": none).
  TTF_SetFontScriptName(font, script.empty() ? "Zzzz" : script.c_str());
  TTF_SetFontWrappedAlign(font, WrappedAlign(column));
  SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                         static_cast<Uint32>(wrapWidth));
  if (!rendered) return false;  // nothing to show (only spaces, say)
  // RGBA32 means the bytes lie in R, G, B, A order on any machine, as the upload below expects.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return false;
  ++renderCount_;
  out.width = rgba->w;
  out.height = rgba->h;
  glGenTextures(1, &out.texture);
  glBindTexture(GL_TEXTURE_2D, out.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Surface rows may be padded, and OpenGL counts the row length in pixels: a pitch of 416 bytes
  // is 104 pixels, even if the picture is 101 wide.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  // This setting is global to the context; left set, it would skew later uploads that assume
  // packed rows.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  SDL_FreeSurface(rgba);
  return true;
}

void TextRenderer::EndFrame() {
  for (auto it = cache_.begin(); it != cache_.end();) {
    // A label last used in frame 10 survives the end of frame 129 and is dropped at the end of
    // frame 130.
    if (frame_ - it->second.lastUsed < kDropUnusedAfter) {
      ++it;
      continue;
    }
    glDeleteTextures(1, &it->second.picture.texture);
    it = cache_.erase(it);
  }
  ++frame_;
}

}  // namespace sd
