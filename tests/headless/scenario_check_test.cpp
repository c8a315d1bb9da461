// Paths and operations are checked against the scenes and the registry before the run starts.
#include <gtest/gtest.h>

#include "tests/headless/HeadlessFixture.h"

namespace headlesstest {
namespace {

TEST(ScenarioCheck, RejectsBadPathsAndOperationsBeforeAnythingRuns) {
  struct Case {
    std::string step;
    std::string message;
  };
  // Each call is right up to one point, so that one check answers for it: the path, the component
  // type, the operation, the component on that object, then the argument's presence and type.
  // "Countr" is a type nobody registered, whereas Counter on Rig is a known type which that object
  // lacks.
  const Case cases[] = {
      {"{\"frame\": 2, \"dump\": \"Nobody\"}",
       "test.json: steps[1] (dump): no object at path 'Nobody' in scene 'Steps' or any other scene of the game"},
      {"{\"frame\": 2, \"place\": {\"object\": \"Rig/Head\", \"position\": [0, 0, 0]}}",
       "test.json: steps[1] (place): no object at path 'Rig/Head'"},
      {"{\"frame\": 2, \"tap\": \"Canvas/Play\"}", "test.json: steps[1] (tap): no object at path 'Canvas/Play'"},
      {"{\"frame\": 2, \"call\": {\"object\": \"Nobody\", \"component\": \"Counter\", \"op\": \"Add\", \"arg\": 1}}",
       "test.json: steps[1] (call): no object at path 'Nobody'"},
      {"{\"frame\": 2, \"call\": {\"object\": \"Counter\", \"component\": \"Countr\", \"op\": \"Add\", \"arg\": 1}}",
       "test.json: steps[1] (call): unknown component type \"Countr\""},
      {"{\"frame\": 2, \"call\": {\"object\": \"Counter\", \"component\": \"Counter\", \"op\": \"Reset\"}}",
       "test.json: steps[1] (call): Counter has no operation \"Reset\""},
      {"{\"frame\": 2, \"call\": {\"object\": \"Rig\", \"component\": \"Counter\", \"op\": \"Increment\"}}",
       "test.json: steps[1] (call): object 'Rig' has no Counter component"},
      {"{\"frame\": 2, \"call\": {\"object\": \"Counter\", \"component\": \"Counter\", \"op\": \"Add\"}}",
       "test.json: steps[1] (call): operation 'Add' needs an argument"},
      {"{\"frame\": 2, \"call\": {\"object\": \"Counter\", \"component\": \"Counter\", \"op\": \"Increment\", \"arg\": 3}}",
       "test.json: steps[1] (call): operation 'Increment' takes no argument"},
      {"{\"frame\": 2, \"call\": {\"object\": \"Counter\", \"component\": \"Counter\", \"op\": \"Add\", \"arg\": \"five\"}}",
       "test.json: steps[1] (call): expected a whole number, got \"five\""},
  };
  for (const Case& c : cases) {
    SceneRun run;
    try {
      // The valid first step puts the tested one at index 1, so the message has to name the right
      // step and not just the first.
      run.Start(Settings("Steps"), Steps("{\"frame\": 1, \"timescale\": 1}, " + c.step));
      ADD_FAILURE() << "accepted: " << c.step;
    } catch (const sd::ScenarioError& e) {
      // Looks for the wanted text anywhere in the message, so a case may give only the beginning
      // of a longer one.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << "message: " << e.what() << "\nwanted: " << c.message;
    }
    // Loading a scene writes a scene event, so an empty trace means that none was loaded. The root
    // count confirms that no object was created either.
    EXPECT_EQ(run.TraceText(), "") << "the first scene loaded before the scenario was checked: " << c.step;
    EXPECT_EQ(run.engine().roots().size(), 0u);
  }
}

// A run may go on into another scene, so a path of any of the game's scenes is accepted;
// if the object is not there when the step runs, that is an error of the run.
TEST(ScenarioCheck, AcceptsPathsOfLaterScenesAndReportsThemWhenMissingAtRunTime) {
  sd::RunSettings settings = Settings("Steps");
  // The run has to reach frame 3 for the second step to take place.
  settings.frames = 3;
  // Other.json has OnlyHere, and a Counter object that carries a Relay.
  SceneRun run;
  // Both steps fit Other, but the run stays in Steps. There the first lacks its object, while the
  // second finds a Counter object without a Relay: two different errors at run time.
  const sd::Scenario scenario = Steps("{\"frame\": 2, \"dump\": \"OnlyHere\"},"
                                            "{\"frame\": 3, \"call\": {\"object\": \"Counter\", \"component\": \"Relay\", \"op\": \"Fire\"}}");
  // Stops the test here if the start fails, since the rest needs a started run.
  ASSERT_NO_THROW(run.Start(settings, scenario));
  run.RunToEnd();
  const auto errors = run.Events("log");
  // Counts all log events, not just errors, so any other log line from the Steps scene would break
  // this.
  ASSERT_EQ(errors.size(), 2u) << run.TraceText();
  EXPECT_EQ(errors[0]["frame"], 2);
  EXPECT_EQ(errors[0]["level"], "error");
  EXPECT_EQ(errors[0]["text"], "test.json: steps[0] (dump): no object at path 'OnlyHere' in scene 'Steps'");
  // The second step still ran in its own frame: an error in one step does not end the run.
  EXPECT_EQ(errors[1]["frame"], 3);
  EXPECT_EQ(errors[1]["text"], "test.json: steps[1] (call): object 'Counter' has no Relay component");
  // The object itself was found, so the error is logged against it.
  EXPECT_EQ(errors[1]["context"], "Counter");
  // The engine's own count has to agree with the errors in the trace.
  EXPECT_EQ(run.engine().errorCount(), 2);
}

TEST(ScenarioCheck, ABadFirstSceneIsTheSceneError) {
  SceneRun run;
  try {
    // The scene is given as a file path here, not by name. Although the step refers to an object
    // of that very scene, the scene's own fault has to be what is reported.
    run.Start(Settings(kContent + "/broken_scene.json"), Steps("{\"frame\": 1, \"dump\": \"Box\"}"));
    ADD_FAILURE() << "the broken scene loaded";
  } catch (const sd::LoadError& e) {
    // The text leads from the file through object and component to the field, which goes by the
    // name "Step" that Counter registers, not by its C++ name.
    EXPECT_NE(std::string(e.what()).find("broken_scene.json: object 'Box': component Counter: field 'Step': expected a whole number"),
              std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace headlesstest
