#pragma once
// The device's memory size, as the options' default quality reads it.
#include <optional>
#include <string_view>

namespace sd {

// The total memory in megabytes from the text of /proc/meminfo ("MemTotal: 16318508 kB").
std::optional<int> MemTotalMb(std::string_view meminfo);

// MemTotalMb of this machine's /proc/meminfo.
std::optional<int> SystemMemoryMb();

}  // namespace sd
