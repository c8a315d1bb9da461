/*
 * Passes each log line, with its level and optional context object, to whichever engine is current
 * at the call, and gives the levels their lower-case names.
 */
#include "engine/core/Log.h"

#include "engine/core/Engine.h"

namespace sd {

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  // Reached only by a value outside the enum.
  return "info";
}

namespace Log {
void Info(std::string_view text, const GameObject* context) { Engine::Current().Log(LogLevel::Info, text, context); }
void Warning(std::string_view text, const GameObject* context) {
  Engine::Current().Log(LogLevel::Warning, text, context);
}
void Error(std::string_view text, const GameObject* context) { Engine::Current().Log(LogLevel::Error, text, context); }
}  // namespace Log

}  // namespace sd
