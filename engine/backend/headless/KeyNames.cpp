#include "engine/backend/headless/KeyNames.h"

#include <SDL2/SDL_keyboard.h>

#include <string>

namespace sd {

// SDL's name table needs no SDL_Init: no window or device is opened.
bool IsKeyName(std::string_view name) {
  return !name.empty() && SDL_GetScancodeFromName(std::string(name).c_str()) != SDL_SCANCODE_UNKNOWN;
}

}  // namespace sd
