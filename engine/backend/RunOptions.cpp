#include "engine/backend/RunOptions.h"

namespace sd {

EngineConfig MakeEngineConfig(const RunOptions& options) {
  EngineConfig config;
  config.contentDir = options.contentDir;
  config.project = ProjectSettings::Load(options.contentDir + "/assets/project.json");
  config.seed = options.seed;
  config.phone = options.phone;
  config.editor = options.editor;
  config.platform = options.platform;
  return config;
}

}  // namespace sd
