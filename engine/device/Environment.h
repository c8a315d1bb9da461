#pragma once
// Environment variables as the engine's configuration lets it read them: tests and
// deterministic runs give their own lookup instead of the process environment.
#include <optional>
#include <string>

#include "engine/core/Engine.h"

namespace sd {

// The variable's value; nullopt when it is unset or empty.
std::optional<std::string> EnvironmentVariable(const EngineConfig& config, const std::string& name);

}  // namespace sd
