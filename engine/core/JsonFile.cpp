#include "engine/core/JsonFile.h"

#include <fstream>
#include <sstream>

#include "engine/core/Errors.h"

namespace sd {

nlohmann::json ReadJsonFile(const std::string& path, const std::string& label) {
  std::ifstream in(path);
  if (!in) throw LoadError(label + ": cannot read the file");
  std::stringstream text;
  text << in.rdbuf();
  try {
    return nlohmann::json::parse(text.str(), nullptr, true, true);
  } catch (const nlohmann::json::parse_error& e) {
    throw LoadError(label + ": malformed JSON: " + e.what());
  }
}

}  // namespace sd
