#pragma once
// An analytics event: a name and named parameters, each a 32-bit integer, a bool or a
// 32-bit float, kept in the order they were added.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Trace.h"

namespace sd {

class CustomEvent {
 public:
  using Value = std::variant<int32_t, bool, float>;

  explicit CustomEvent(std::string name) : name_(std::move(name)) {}

  // Named by type, so that a literal never picks the wrong kind.
  CustomEvent& AddInt(std::string name, int32_t value) { return Add(std::move(name), value); }
  CustomEvent& AddBool(std::string name, bool value) { return Add(std::move(name), value); }
  CustomEvent& AddFloat(std::string name, float value) { return Add(std::move(name), value); }

  const std::string& name() const { return name_; }
  const std::vector<std::pair<std::string, Value>>& parameters() const { return parameters_; }

  // [{"name": N, "int"|"bool"|"float": V}, ...]: the type stays readable, so 1 and 1.0 differ.
  TraceJson ParametersJson() const;

 private:
  CustomEvent& Add(std::string name, Value value) {
    parameters_.emplace_back(std::move(name), value);
    return *this;
  }
  std::string name_;
  std::vector<std::pair<std::string, Value>> parameters_;
};

}  // namespace sd
