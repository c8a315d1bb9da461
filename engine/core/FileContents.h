#pragma once
// Reading a whole file the game was pointed at, which may be anything: a folder, a device,
// a pipe, a path too long. Every answer is an error naming the path, never an exception
// of the file system's or an unbounded read.
#include <cstddef>
#include <string>
#include <string_view>

namespace sd {

// What FileProblem says of a path where nothing is.
inline constexpr std::string_view kFileNotFound = "not found";

// What stands in the way of reading `path` as a file ("not found", "is a folder, not a
// file", ...), or empty when it is a regular file. Never throws.
std::string FileProblem(const std::string& path);
// The whole regular file at `path`, at most `maxBytes`. Throws LoadError "PATH: ...".
std::string ReadFileContents(const std::string& path, size_t maxBytes);

}  // namespace sd
