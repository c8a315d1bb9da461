#include "engine/device/SystemMemory.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace sd {

std::optional<int> MemTotalMb(std::string_view meminfo) {
  constexpr std::string_view key = "MemTotal:";
  size_t at = meminfo.find(key);
  if (at == std::string_view::npos || (at > 0 && meminfo[at - 1] != '\n')) return std::nullopt;
  std::string_view rest = meminfo.substr(at + key.size());
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  long long kilobytes = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), kilobytes);
  if (error != std::errc() || kilobytes <= 0 || !std::string_view(end, rest.data() + rest.size()).starts_with(" kB"))
    return std::nullopt;
  return static_cast<int>(kilobytes / 1024);
}

std::optional<int> SystemMemoryMb() {
  std::ifstream in("/proc/meminfo");
  std::stringstream text;
  text << in.rdbuf();
  return MemTotalMb(text.str());
}

}  // namespace sd
