#pragma once
// The command line of `sixdoors`; every flag is listed by `sixdoors --help`.
#include <string>
#include <variant>

#include "engine/backend/RunGame.h"

struct CommandLine {
  bool headless = false;
  std::string screenshot;  // --screenshot FILE, desktop runs only
  std::string content;  // --content as given; empty: beside the executable or the source tree
  sd::RunOptions run;   // everything else; run.settings.engine.contentDir is left to the caller
};

// The parsed command line, or the exit code to leave with (after --help, or after a bad
// command line, whose error is printed).
std::variant<CommandLine, int> ParseCommandLine(int argc, const char* const* argv);
