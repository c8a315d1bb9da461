#pragma once
// Key names as scenarios write them: SDL's names ("W", "Left Shift", "`", "Escape"), any case.
#include <string_view>

namespace sd {

bool IsKeyName(std::string_view name);

}  // namespace sd
