// sixdoors: the game's executable. The command line chooses a backend, which steps the frames.
#include <iostream>

#include "app/CommandLine.h"
#include "app/ContentDir.h"
#include "engine/backend/desktop/RunDesktop.h"
#include "engine/backend/headless/RunHeadless.h"

int main(int argc, char** argv) {
  auto parsed = ParseCommandLine(argc, argv);
  // An int covers both help and a bad command line; its message is already printed.
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  CommandLine& line = std::get<CommandLine>(parsed);

  std::string& contentDir = line.run.settings.engine.contentDir;
  // Settled before either backend starts, since both receive it inside line.run.
  contentDir = FindContentDir(line.content);
  if (contentDir.empty()) {
    std::cerr << "error: no game content found" << (line.content.empty() ? "" : " in " + line.content)
              << " (expected scenes/ and assets/project.json)\n";
    return sd::kRunFailed;
  }
  // The screenshot path is not passed on here because the parser refuses --screenshot together
  // with --headless.
  if (line.headless) return sd::RunHeadless(line.run);
  return sd::RunDesktop(line.run, line.screenshot);
}
