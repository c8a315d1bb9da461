/*
 * Runs SDL_ttf for the lifetime of a FontSet and hands out fonts from a cache keyed by file path.
 * A failed open is cached as well as a successful one.
 */
#include "engine/backend/desktop/FontSet.h"

#include <SDL_ttf.h>

#include "engine/core/Engine.h"
#include "engine/localization/Locale.h"

namespace sd {

// Any size works here: every label sets its own before it is rendered.
constexpr int kOpeningSize = 24;

FontChoice FontForLanguage(std::string_view language, const FontFiles& files) {
  if (LanguageNamed(language) == std::optional<std::string>("Hindi")) return {files.devanagari, "Deva"};
  return {files.latin, ""};
}

FontSet::FontSet(Engine& engine, FontFiles files) : engine_(engine), files_(std::move(files)) {
  ready_ = TTF_Init() == 0;
  if (!ready_)
    engine_.Log(LogLevel::Error, std::string("text: SDL_ttf does not start (") + TTF_GetError() + "); labels are not drawn");
}

FontSet::~FontSet() {
  // Fonts are closed before TTF_Quit shuts the library down; null entries stand for files that did
  // not open.
  for (auto& [file, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (ready_) TTF_Quit();
}

TTF_Font* FontSet::Open(const std::string& file) {
  if (!ready_) return nullptr;
  // The null goes in before the open is tried, so a failed file is neither retried nor logged
  // again.
  auto [slot, added] = fonts_.emplace(file, nullptr);
  if (!added) return slot->second;
  slot->second = TTF_OpenFont(file.c_str(), kOpeningSize);
  if (!slot->second)
    engine_.Log(LogLevel::Error,
                "text: cannot open the font " + file + " (" + TTF_GetError() + "); labels in it are not drawn");
  return slot->second;
}

}  // namespace sd
