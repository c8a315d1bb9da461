/*
 * Turns the parameters into a JSON array with one entry each, so their order and repeated names
 * survive.
 */
#include "engine/services/CustomEvent.h"

namespace sd {

TraceJson CustomEvent::ParametersJson() const {
  TraceJson list = TraceJson::array();
  for (const auto& [name, value] : parameters_) {
    TraceJson entry{{"name", name}};
    // With int32_t and bool ruled out, only float is left, so the std::get below finds its type.
    if (auto* i = std::get_if<int32_t>(&value))
      entry["int"] = *i;
    else if (auto* b = std::get_if<bool>(&value))
      entry["bool"] = *b;
    else
      entry["float"] = std::get<float>(value);
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace sd
