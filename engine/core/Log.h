#pragma once
// Log lines with a level and an optional context object; they go to the console and the trace.
#include <string_view>

namespace sd {

class GameObject;

enum class LogLevel { Info, Warning, Error };

namespace Log {
void Info(std::string_view text, const GameObject* context = nullptr);
void Warning(std::string_view text, const GameObject* context = nullptr);
void Error(std::string_view text, const GameObject* context = nullptr);
}  // namespace Log

const char* LogLevelName(LogLevel level);

}  // namespace sd
