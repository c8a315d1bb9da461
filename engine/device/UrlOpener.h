#pragma once
// Handing an address to the desktop's opener (xdg-open): the address is the one argument
// of a process started without a shell, so no character in it can run a command.
#include <sys/types.h>

#include <string>
#include <string_view>

namespace sd {

// An address the opener may be given: a web address ("http://" or "https://", any case) with
// no control characters. Addresses come from data (scenes, options), so other schemes are
// refused: "file:" would open local files, "javascript:" run script. This also keeps out
// anything the opener would read as an option.
bool IsOpenableAddress(std::string_view address);

// Starts `program` (looked up on PATH) with `address` as its only argument and returns at
// once; the child's process id, or -1 with errno set. The caller reaps the child.
pid_t StartOpener(const std::string& program, const std::string& address);

}  // namespace sd
