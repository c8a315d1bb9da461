#pragma once
// What the device reports about itself. The command line can set each fact; a fact left
// unset is read from the system by the module that owns it.
#include <string>

namespace sd {

enum class NetworkReachability { None, Carrier, Local };

struct PlatformFacts {
  std::string dataDir;         // saves and preferences; empty: the save store's own default
  std::string deviceLanguage;  // an engine language name ("French") or a locale ("fr_FR"); empty: unset
  int deviceMemoryMb = 0;      // 0: unset
  NetworkReachability network = NetworkReachability::Local;
};

}  // namespace sd
