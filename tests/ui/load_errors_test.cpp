// Bad UI input in a scene file fails the load with an error naming the object and field.
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "tests/ui/UiScene.h"

namespace sd::test {
namespace {

// Loading happens in the UiScene constructor, so each case needs only the construction to throw
// LoadError. The message must hold the scene's own name and every listed fragment, which makes the
// error wording part of what this test fixes.
TEST(UiLoadErrors, NameTheObjectTheFieldAndTheFault) {
  struct Case {
    const char* scene;
    std::vector<std::string> mentions;
  };
  // Fragments are searched one by one, so their order in the message is not checked. The fragment
  // ending in "got [0" stops after the first number, leaving the rest of the printed vector free.
  const std::vector<Case> cases = {
      {"bad_slider_range", {"object 'Canvas/Volume'", "Slider", "minValue", "above maxValue"}},
      {"bad_shortcut_key", {"object 'Canvas/Pause'", "Button", "shortcutKey", "\"Escap\""}},
      {"bad_anchor", {"object 'Canvas/Bar'", "RectTransform", "anchorMax", "0 to 1"}},
      {"bad_anchor_order", {"object 'Canvas/Bar'", "anchorMin", "beyond anchorMax"}},
      {"bad_sprite_missing", {"object 'Canvas/Crosshair'", "field 'sprite'", "sprites/nowhere.png", "not found"}},
      {"bad_sprite_unreadable", {"object 'Canvas/Crosshair'", "field 'sprite'", "sprites/broken.png", "cannot read the image"}},
      {"bad_canvas_match", {"object 'Canvas'", "CanvasScaler", "matchWidthOrHeight", "0 to 1, got 2"}},
      {"bad_canvas_reference", {"object 'Canvas'", "CanvasScaler", "referenceResolution", "positive width and height, got [0"}},
      {"bad_slider_event", {"object 'Volume'", "field 'onValueChanged'", "PressRecorder.Record does not take a number"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    try {
      UiScene s(c.scene);
      // ADD_FAILURE records the failure without throwing, so the remaining scenes still run. An
      // exception of a type other than LoadError is not caught here and would end the whole test.
      ADD_FAILURE() << "the scene loaded";
    } catch (const LoadError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(c.scene), std::string::npos) << what;
      for (auto& m : c.mentions) EXPECT_NE(what.find(m), std::string::npos) << what << "\n  lacks: " << m;
    }
  }
}

}  // namespace
}  // namespace sd::test
