/*
 * Converts between reachability values and their names through one table, so both directions agree
 * on the spelling.
 */
#include "engine/device/Network.h"

namespace sd {

namespace {
constexpr std::pair<NetworkReachability, const char*> kNames[] = {
    {NetworkReachability::None, "none"},
    {NetworkReachability::Carrier, "carrier"},
    {NetworkReachability::Local, "local"},
};
}  // namespace

// The match is exact: "Local" or an empty name gives nullopt.
std::optional<NetworkReachability> ParseNetworkReachability(std::string_view name) {
  for (auto& [value, text] : kNames)
    if (name == text) return value;
  return std::nullopt;
}

const char* NetworkReachabilityName(NetworkReachability reachability) {
  for (auto& [value, text] : kNames)
    if (value == reachability) return text;
  // Reached only by a value that has no entry in the table.
  return "none";
}

}  // namespace sd
