#pragma once
// Scene and prefab files (game/scenes/NAME.json, game/prefabs/NAME.json) into objects
// that are not yet part of the engine. A bad file throws LoadError and yields nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ProjectSettings.h"

namespace sd {

struct StagedScene {
  std::string name;
  std::vector<std::unique_ptr<GameObject>> roots;
};

class SceneLoader {
 public:
  SceneLoader(std::string contentDir, const ProjectSettings& project) : contentDir_(std::move(contentDir)), project_(project) {}

  // A scene by name ("Game") or by the path of its file.
  StagedScene Load(const std::string& nameOrPath) const;
  StagedScene LoadFile(const std::string& path, const std::string& sceneName) const;
  // The file a scene name stands for, or the path itself.
  std::string ScenePath(const std::string& nameOrPath) const;
  bool SceneExists(const std::string& nameOrPath) const;
  // The scenes in game/scenes, sorted.
  std::vector<std::string> SceneNames() const;
  const std::string& contentDir() const { return contentDir_; }

 private:
  std::string contentDir_;
  const ProjectSettings& project_;
};

}  // namespace sd
