/*
 * Finds the MemTotal line in meminfo text and converts its kilobytes to whole megabytes.
 */
#include "engine/device/SystemMemory.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace sd {

std::optional<int> MemTotalMb(std::string_view meminfo) {
  constexpr std::string_view key = "MemTotal:";
  while (!meminfo.empty()) {
    const size_t newline = meminfo.find('\n');
    std::string_view line = meminfo.substr(0, newline);
    // The last line may have no newline; the rest is then consumed whole, so the loop ends.
    meminfo.remove_prefix(newline == std::string_view::npos ? meminfo.size() : newline + 1);
    if (!line.starts_with(key)) continue;
    line.remove_prefix(key.size());
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    long long kilobytes = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), kilobytes);
    // What follows the digits must be exactly " kB"; another unit or trailing text gives nullopt.
    if (error != std::errc() || kilobytes <= 0 || std::string_view(end, line.data() + line.size()) != " kB")
      return std::nullopt;
    // The division drops the remainder: 16318508 kB gives 15936 MB.
    return static_cast<int>(kilobytes / 1024);
  }
  return std::nullopt;
}

std::optional<int> SystemMemoryMb() {
  std::ifstream in("/proc/meminfo");
  std::stringstream text;
  // If the file cannot be opened the text stays empty, and the result is nullopt.
  text << in.rdbuf();
  return MemTotalMb(text.str());
}

}  // namespace sd
