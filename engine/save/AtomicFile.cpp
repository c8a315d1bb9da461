/*
 * Replaces a file in a fixed order: write a temporary file, flush it, close it, rename it over the
 * target, then flush the folder. Until the rename the target is untouched, and a failure up to
 * that point removes the temporary file and throws.
 */
#include "engine/save/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace sd {

namespace {

[[noreturn]] void Fail(const std::string& what, int error) {
  throw std::system_error(error, std::generic_category(), what);
}

void WriteAll(int fd, std::string_view contents, const std::string& path) {
  while (!contents.empty()) {
    const ssize_t n = ::write(fd, contents.data(), contents.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write " + path, errno);
    }
    // write may take fewer bytes than asked: if 4096 of 10000 go out, the loop continues with the
    // remaining 5904.
    contents.remove_prefix(static_cast<size_t>(n));
  }
}

// The rename itself is durable only once the folder's entry is on disk.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Not an error for the caller, because the rename has already put the new contents in place.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string TemporaryPathFor(const std::string& path) { return path + ".tmp"; }

void WriteFileAtomically(const std::string& path, std::string_view contents, const std::function<void()>& beforeRename) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Fail("cannot create the folder " + folder.string(), error.value());
  }
  const std::string temp = TemporaryPathFor(path);
  // O_TRUNC clears what an interrupted write may have left under this name, and O_NOFOLLOW makes
  // the open fail if the name is a symbolic link.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) Fail("cannot create " + temp, errno);
  try {
    WriteAll(fd, contents, temp);
    // Must come before the rename; otherwise a power cut could leave the final name on a file
    // whose data never reached the disk.
    if (::fsync(fd) != 0) Fail("cannot flush " + temp, errno);
    const int closed = ::close(fd);
    // Cleared before the result is checked, so that the handler below does not close the
    // descriptor a second time.
    fd = -1;
    if (closed != 0) Fail("cannot close " + temp, errno);
    if (beforeRename) beforeRename();
    if (::rename(temp.c_str(), path.c_str()) != 0) Fail("cannot replace " + path, errno);
  } catch (...) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  SyncFolder(folder);
}

}  // namespace sd
