#pragma once
// Runs a shell command line for tests that start the real executable.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace testsupport {

struct Outcome {
  int exitCode = -1;
  std::string output;  // standard output and error together
};

inline std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// `command` is run by the shell with its standard error joined to its output.
inline Outcome RunCommand(const std::string& command) {
  Outcome outcome;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return outcome;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) outcome.output.append(buffer, n);
  const int status = pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

}  // namespace testsupport
