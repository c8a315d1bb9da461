#pragma once
// The names input controls go by: keys by their SDL names ("W", "Left Shift", "`"),
// mouse buttons by "left", "right" and "middle". Scenario steps, desktop events, action
// bindings and game code all meet on these spellings.
#include <optional>
#include <string>
#include <string_view>

namespace sd {

// The key's name as the desktop reports it ("w" and "W" give "W", "left shift" gives
// "Left Shift"), or nothing when no key has that name. The one test of a key name: input
// bindings, scenario steps and game code all take what it takes.
std::optional<std::string> CanonicalKeyName(std::string_view name);

// The error text for a name no key has, naming it and how keys are named.
std::string UnknownKeyName(std::string_view name);

// 0 for "left", 1 for "right", 2 for "middle"; nothing for any other name.
std::optional<int> MouseButtonIndex(std::string_view name);

}  // namespace sd
