#pragma once
// Reads a JSON file of ours: comments allowed, no trailing commas.
#include <nlohmann/json.hpp>
#include <string>

namespace sd {

// Throws LoadError "LABEL: cannot read the file" or "LABEL: malformed JSON: ...".
nlohmann::json ReadJsonFile(const std::string& path, const std::string& label);

}  // namespace sd
