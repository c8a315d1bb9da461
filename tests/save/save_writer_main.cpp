// Saves a growing counter in the save store of the given data folder for ever, printing
// each value once its save has returned. The save-kill test kills this process at random
// moments and checks that the last printed value is still on disk.
//
//   save_writer DATA_FOLDER
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/backend/EngineModules.h"
#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: save_writer DATA_FOLDER\n");
    return 2;
  }
  sd::EngineConfig config;
  config.dataDir = argv[1];
  sd::Engine engine(config, sd::EngineModules());
  // A long entry makes each write long, so that kills land inside writes too.
  if (!sd::SaveStore::HasKey("payload")) sd::SaveStore::Save("payload", std::string(64 * 1024, 'x'));
  // The store read the file the last run left: a kill must never leave one it cannot use.
  if (engine.errorCount() != 0) {
    std::fprintf(stderr, "save_writer: the store could not use the file the last run left\n");
    return 1;
  }
  for (int value = sd::SaveStore::Load("counter", 0) + 1;; ++value) {
    sd::SaveStore::Save("counter", value);
    const std::string line = std::to_string(value) + "\n";
    // Unbuffered, so that what the test reads is exactly what was committed.
    if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 1;
  }
}
