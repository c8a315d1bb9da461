#pragma once
// What the command line asks of a run, whichever backend steps its frames.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/ServiceOptions.h"

namespace sd {

struct RunOptions {
  std::string scene;                  // a scene's name or a scene file's path (app/ names the game's first)
  std::optional<long long> frames;    // stop after this many frames
  std::optional<double> seconds;      // stop after the frame whose real time reaches this
  double step = 1.0 / 60.0;           // real seconds a frame
  std::string scenarioFile;           // empty: no scenario
  std::string traceFile;              // empty: no trace
  std::string contentDir;             // holds scenes/, prefabs/ and assets/
  uint64_t seed = 0;
  bool phone = false;
  bool editor = false;
  bool debug = false;
  std::string dataDir;         // empty: the save store's own default
  std::string deviceLanguage;  // empty: unset
  int deviceMemoryMb = 0;      // 0: unset
  NetworkReachability network = NetworkReachability::Local;
  ServiceOptions services;  // how the stand-ins of the outside services answer
};

// Exit codes of a run, whichever backend ran it.
enum RunExit : int {
  kRunDone = 0,
  kRunFailed = 1,    // the content, the first scene, the scenario or the trace file is bad
  kRunBadUsage = 2,  // the command line asks for something that cannot run
};

// The engine configuration of a run; throws LoadError when project.json is bad.
EngineConfig MakeEngineConfig(const RunOptions& options);

}  // namespace sd
