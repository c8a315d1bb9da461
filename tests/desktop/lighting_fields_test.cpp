// The scene fields of the light and the atmosphere refuse values the renderer cannot use.
#include <gtest/gtest.h>

#include "tests/desktop/DesktopFixture.h"
#include "tests/support/SceneRun.h"

namespace desktoptest {
namespace {

TEST(LightingFields, BadValuesFailTheLoadNamingTheField) {
  struct Case {
    const char* scene;
    std::vector<std::string> mentions;
  };
  // The fog's end of 20 lies before its start of 30, and the light's intensity is below zero.
  const std::vector<Case> cases = {
      {"bad_fog", {"object 'Cave'", "Atmosphere", "field 'fogEnd'", "beyond fogStart (30.0)", "got 20.0"}},
      {"bad_light", {"object 'Sun'", "Light", "field 'intensity'", "0 or more", "got -1.0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    sd::EngineConfig config;
    config.contentDir = kContent;
    // Each case gets its own run, so a failed load leaves nothing behind for the next scene.
    testsupport::SceneRun run;
    sd::Engine& engine = run.StartEngine(config);
    try {
      engine.LoadSceneNow(c.scene);
      ADD_FAILURE() << "the scene loaded";
    } catch (const sd::LoadError& e) {
      const std::string what = e.what();
      // The fragments are looked for one by one, so the words between them and their order are
      // free to change.
      for (auto& m : c.mentions) EXPECT_NE(what.find(m), std::string::npos) << what << "\n  lacks: " << m;
    }
  }
}

}  // namespace
}  // namespace desktoptest
