#pragma once
// Runs of the game-flow fixture scenes and of the game's own scenes, on the shared harness.
#include <string>

#include "tests/support/SceneRun.h"

namespace gameflowtest {

inline const std::string kFixtures = testsupport::Fixtures("gameflow");
inline const std::string kGame = testsupport::kGameContent;

class FlowTest : public testsupport::RunTest {
 protected:
  // A run of `scene` from `content` (this folder's fixtures unless named), on the game's project.
  sd::RunSettings Settings(const std::string& scene, const std::string& content = kFixtures) const {
    return testsupport::Settings(scene, content);
  }
  using SceneRun::Start;
  void Start(const std::string& scene) { Start(Settings(scene)); }
};

}  // namespace gameflowtest
