#pragma once
// Network reachability by the names the command line uses: none, carrier, local.
#include <optional>
#include <string_view>

#include "engine/core/Engine.h"

namespace sd {

std::optional<NetworkReachability> ParseNetworkReachability(std::string_view name);
const char* NetworkReachabilityName(NetworkReachability reachability);

}  // namespace sd
