#pragma once
// The one way a JSON file of ours is read: comments allowed, no trailing commas, nesting
// at most kMaxJsonDepth deep, numbers within a double's range. Every error is a LoadError
// that starts with the file's path as it was opened ("game/assets/audio/Mixer.json: ...").
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/FileContents.h"

namespace sd {

using Json = nlohmann::json;

// Deeper nesting is no file of ours, and would run later recursive walks out of stack.
constexpr int kMaxJsonDepth = 256;
// Larger is no file of ours; it also bounds what a device or a pipe can make us read.
constexpr size_t kMaxJsonFileBytes = 64u << 20;

// The parsed file. Throws LoadError "PATH: not found", "PATH: is a folder, not a file",
// "PATH: line L, column C: ...".
Json ReadJsonFile(const std::string& path);
// The same for text in hand; `label` names it in errors.
Json ParseJson(std::string_view text, const std::string& label);

// A value quoted in an error, cut short: a bad file's value may be megabytes long.
std::string Excerpt(const Json& value);

}  // namespace sd
