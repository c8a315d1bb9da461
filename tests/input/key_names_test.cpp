// What is a key name has one answer: action bindings, scenario steps and key queries in
// game code take the same names and refuse the same ones with the same words.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/backend/headless/Scenario.h"
#include "engine/core/Errors.h"
#include "engine/input/ControlNames.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "tests/input/InputTestEngine.h"

namespace sd {
namespace {

// The error each consumer gives for the name, or nothing when it takes it.
std::optional<std::string> BindingError(const std::string& name) {
  try {
    // The name is spliced into the JSON unescaped, so a case may not contain a quote or a
    // backslash. An error of another type than LoadError passes through and fails the test.
    InputActionAsset::Parse(R"({"maps": [{"name": "M", "actions": [{"name": "A", "bindings": [")" + name + R"("]}]}]})",
                            "input/T.json");
    return std::nullopt;
  } catch (const LoadError& e) {
    return e.what();
  }
}

std::optional<std::string> ScenarioStepError(const std::string& name) {
  try {
    ParseScenario(R"({"steps": [{"frame": 1, "key_down": ")" + name + R"("}]})", "t.json", 1.0 / 60);
    return std::nullopt;
  } catch (const ScenarioError& e) {
    return e.what();
  }
}

// Needs a running engine with the input module: without it GetKey throws a std::logic_error, which
// this narrower catch lets through.
std::optional<std::string> KeyQueryError(const std::string& name) {
  try {
    Input::GetKey(name);
    return std::nullopt;
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
}

TEST(KeyNames, BindingsScenarioStepsAndKeyQueriesAgree) {
  test::InputTestEngine t;
  struct Case {
    const char* name;
    bool isKey;
  };
  // Letter case is ignored and a non-ASCII letter counts as a key, but a bare Shift without its
  // side is refused, as is the empty name.
  const Case cases[] = {{"W", true},     {"w", true},         {"Left Shift", true}, {"left shift", true}, {"`", true},
                        {"Escape", true}, {"\u00e9", true},   {"Lft Shift", false}, {"Shift", false},     {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.name + "\"");
    EXPECT_EQ(CanonicalKeyName(c.name).has_value(), c.isKey);
    const std::optional<std::string> errors[] = {BindingError(c.name), ScenarioStepError(c.name), KeyQueryError(c.name)};
    for (const std::optional<std::string>& error : errors) {
      EXPECT_EQ(!error, c.isKey) << error.value_or("taken");
      if (error) {
        // A consumer may wrap the message in context of its own, so the shared wording is searched
        // for inside the error instead of compared whole.
        EXPECT_NE(error->find(UnknownKeyName(c.name)), std::string::npos) << *error;
      }
    }
  }
}

TEST(KeyNames, AScenarioKeyReachesTheKeyQueriesUnderAnySpelling) {
  test::InputTestEngine t;
  for (const char* spelling : {"left shift", "\u00e9"}) {
    SCOPED_TRACE(spelling);
    const Scenario scenario = ParseScenario(std::string(R"({"steps": [{"frame": 1, "key_down": ")") + spelling + R"("}]})",
                                            "t.json", 1.0 / 60);
    // Handed straight to the engine's queue, so the step's frame number plays no part here; the
    // next Frame takes the event.
    t.engine.pendingInput().push_back(scenario.steps.at(0).input);
    t.Frame();
    // Pressed under the given spelling but asked for under the canonical name, so the two meet
    // only if the spelling is normalised on the way.
    EXPECT_TRUE(Input::GetKeyDown(*CanonicalKeyName(spelling)));
    t.KeyUp(spelling);
    t.Frame();
  }
}

}  // namespace
}  // namespace sd
