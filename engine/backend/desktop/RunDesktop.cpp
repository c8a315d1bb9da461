#include "engine/backend/desktop/RunDesktop.h"
#include "engine/backend/TraceFile.h"

#include <iostream>

#include "engine/backend/desktop/DesktopError.h"
#include "engine/backend/desktop/DesktopRunner.h"

namespace sd {

int RunDesktop(const RunOptions& options, const std::string& screenshotFile) {
  if (!screenshotFile.empty() && !options.frames) {
    std::cerr << "error: --screenshot needs --frames N, the frame to take\n";
    return kRunBadUsage;
  }
  try {
    DesktopSettings settings;
    settings.run.engine = MakeEngineConfig(options);
    settings.run.engine.echoLog = true;
    // Addresses open in the desktop's browser; the opener gets the address as its one argument, no shell.
    settings.run.engine.urlOpener = "xdg-open";
    settings.run.scene = options.scene;
    settings.run.step = options.step;
    settings.run.frames = options.frames;
    settings.run.seconds = options.seconds;
    settings.run.services = options.services;
    settings.window.width = settings.run.engine.project.screenWidth;
    settings.window.height = settings.run.engine.project.screenHeight;
    settings.screenshotFile = screenshotFile;
    Scenario scenario;
    if (!options.scenarioFile.empty()) {
      scenario = LoadScenarioFile(options.scenarioFile, options.step);
      settings.fixedStep = true;
    }
    settings.liveInput = options.scenarioFile.empty();
    TraceFile trace;
    if (!trace.Open(options.traceFile)) return kRunFailed;
    settings.run.trace = trace.stream();
    DesktopRunner runner(std::move(settings), std::move(scenario));
    runner.Start();
    runner.Run();
    if (!trace.Finish()) return kRunFailed;
    if (!screenshotFile.empty() && runner.engine().time().frameCount < *options.frames) {
      std::cerr << "error: the game quit at frame " << runner.engine().time().frameCount << ", before frame "
                << *options.frames << "; no screenshot was taken\n";
      return kRunFailed;
    }
    return kRunDone;
  } catch (const ScenarioError& e) {
    std::cerr << "error: bad scenario: " << e.what() << '\n';
  } catch (const LoadError& e) {
    std::cerr << "error: " << e.what() << '\n';
  } catch (const DesktopError& e) {
    std::cerr << "error: " << e.what() << '\n';
  }
  return kRunFailed;
}

}  // namespace sd
