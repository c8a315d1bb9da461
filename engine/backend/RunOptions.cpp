/*
 * Builds the engine's configuration from the run's options, reading the project settings from
 * under contentDir, which must therefore be set first. The scene, limits, files and services are
 * not carried over.
 */
#include "engine/backend/RunOptions.h"

namespace sd {

EngineConfig MakeEngineConfig(const RunOptions& options) {
  EngineConfig config;
  config.contentDir = options.contentDir;
  config.project = ProjectSettings::Load(options.contentDir + "/assets/project.json");
  config.seed = options.seed;
  config.phone = options.phone;
  config.editor = options.editor;
  config.debug = options.debug;
  config.dataDir = options.dataDir;
  config.deviceLanguage = options.deviceLanguage;
  config.deviceMemoryMb = options.deviceMemoryMb;
  config.network = options.network;
  return config;
}

}  // namespace sd
