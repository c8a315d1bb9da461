#include "engine/backend/desktop/RunDesktop.h"

#include <iostream>

#include "engine/backend/desktop/DesktopRunner.h"

namespace sd {

int RunDesktop(const RunOptions& options, const std::string& screenshotFile) {
  if (!screenshotFile.empty() && !options.settings.frames) {
    std::cerr << "error: --screenshot needs --frames N, the frame to take\n";
    return kRunBadUsage;
  }
  Backend desktop;
  desktop.play = [&](RunSettings run, Scenario scenario) {
    DesktopSettings settings;
    settings.run = std::move(run);
    // Addresses open in the desktop's browser; the opener gets the address as its one argument, no shell.
    settings.run.engine.urlOpener = "xdg-open";
    settings.window.width = settings.run.engine.project.screenWidth;
    settings.window.height = settings.run.engine.project.screenHeight;
    settings.screenshotFile = screenshotFile;
    // A scenario's run stays the one its steps describe: fixed steps, and no player's input.
    settings.fixedStep = !options.scenarioFile.empty();
    settings.liveInput = options.scenarioFile.empty();
    DesktopRunner runner(std::move(settings), std::move(scenario));
    runner.Start();
    runner.Run();
    const long long frames = runner.engine().time().frameCount;
    if (!screenshotFile.empty() && frames < *options.settings.frames) {
      std::cerr << "error: the game quit at frame " << frames << ", before frame " << *options.settings.frames
                << "; no screenshot was taken\n";
      return static_cast<int>(kRunFailed);
    }
    return static_cast<int>(kRunDone);
  };
  return RunGame(options, desktop);
}

}  // namespace sd
