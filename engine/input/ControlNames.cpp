/*
 * Passes key names through SDL to a keycode and back, so that all spellings SDL takes for one key
 * end as the same string, and maps mouse button names to indexes.
 */
#include "engine/input/ControlNames.h"

#include <SDL2/SDL_keyboard.h>

#include "engine/core/JsonFile.h"

namespace sd {

std::optional<std::string> CanonicalKeyName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  // SDL's name tables are static data: no SDL_Init is needed to use them.
  const std::string text(name);
  // SDL needs a null-terminated string, which a string_view does not promise, hence the copy.
  const SDL_Keycode key = SDL_GetKeyFromName(text.c_str());
  if (key == SDLK_UNKNOWN) return std::nullopt;
  const char* canonical = SDL_GetKeyName(key);
  // SDL answers with an empty string for a key it has no name for.
  if (!canonical || !*canonical) return std::nullopt;
  return std::string(canonical);
}

std::string UnknownKeyName(std::string_view name) {
  return "unknown key name " + Excerpt(Json(std::string(name))) +
         " (keys go by their SDL names: \"W\", \"Left Shift\", \"Space\", \"`\")";
}

// Unlike key names, these must match exactly, in lower case.
std::optional<int> MouseButtonIndex(std::string_view name) {
  if (name == "left") return 0;
  if (name == "right") return 1;
  if (name == "middle") return 2;
  return std::nullopt;
}

}  // namespace sd
