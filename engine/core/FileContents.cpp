/*
 * Reads a whole file into memory, refusing anything that is not a regular file or is over the
 * caller's limit. ReadFileContents asks FileProblem first, then checks the reported size, and
 * counts the bytes again as they arrive, since the size may be unknown or out of date.
 */
#include "engine/core/FileContents.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Errors.h"

namespace sd {

namespace {

namespace fs = std::filesystem;

std::string SizeText(size_t bytes) {
  // The shift rounds down: 1,572,864 bytes (one and a half MiB) reads "1 MiB", while 1,048,575 is
  // still given in bytes.
  return bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MiB" : std::to_string(bytes) + " bytes";
}

}  // namespace

std::string FileProblem(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (error == std::errc::filename_too_long) return "the path is too long (a part of it may hold 255 bytes, the whole 4096)";
  if (fs::is_regular_file(status)) return "";
  if (fs::is_directory(status)) return "is a folder, not a file";
  // Tested before `error`, because a missing path may set that too and would then read as "cannot
  // be read".
  if (status.type() == fs::file_type::not_found) return std::string(kFileNotFound);
  if (error) return "cannot be read (" + error.message() + ")";
  return "is not a regular file";
}

std::string ReadFileContents(const std::string& path, size_t maxBytes) {
  if (std::string problem = FileProblem(path); !problem.empty()) throw LoadError(path + ": " + problem);
  auto tooLarge = [&] { return LoadError(path + ": larger than " + SizeText(maxBytes) + ", more than a file of ours holds"); };
  std::error_code error;
  // A size that cannot be had is no failure here; the loop below still holds the limit.
  if (const auto size = fs::file_size(path, error); !error && size > maxBytes) throw tooLarge();
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LoadError(path + ": cannot be read (" + std::strerror(errno) + ")");
  // Read in pieces up to the limit: a device or a file that grew since it was looked at stops there.
  std::string text;
  char buffer[1 << 16];
  while (in) {
    in.read(buffer, sizeof buffer);
    // The last piece is usually short and sets the fail bit, yet gcount() still counts its bytes,
    // so they are appended before the loop tests the stream.
    text.append(buffer, static_cast<size_t>(in.gcount()));
    if (text.size() > maxBytes) throw tooLarge();
  }
  // Reaching the end sets eof and fail, not bad, so only a real read error throws.
  if (in.bad()) throw LoadError(path + ": cannot be read");
  return text;
}

}  // namespace sd
