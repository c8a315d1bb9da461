/*
 * Tests whether an address may be opened, and starts a program on an address without waiting for
 * it. StartOpener does not make the test itself, so it is up to the caller to make it first.
 */
#include "engine/device/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>

#include <cctype>
#include <cerrno>

extern char** environ;

namespace sd {

namespace {
// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}
}  // namespace

bool IsOpenableAddress(std::string_view address) {
  if (!StartsWithNoCase(address, "http://") && !StartsWithNoCase(address, "https://")) return false;
  // Without the unsigned cast, UTF-8 bytes above 0x7f would be negative where char is signed, and
  // be refused as control characters.
  for (const char c : address)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return true;
}

pid_t StartOpener(const std::string& program, const std::string& address) {
  // argv takes mutable pointers, hence the copies.
  std::string programArg = program;
  std::string addressArg = address;
  char* argv[] = {programArg.data(), addressArg.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The opener must not read the game's input.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid = -1;
  const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    // posix_spawnp returns its error rather than setting errno; storing it after the destroy call
    // keeps that call from overwriting it.
    errno = error;
    return -1;
  }
  return pid;
}

}  // namespace sd
