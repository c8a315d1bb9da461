#pragma once
// Replacing a file so that a crash or power cut at any moment leaves either the old
// contents or the new ones, never a mix: the new contents go to a temporary file in the
// same folder, are flushed to disk, and the temporary file is renamed over the old one.
#include <functional>
#include <string>
#include <string_view>

namespace sd {

// Writes `contents` to `path` atomically, creating the folder if needed. `beforeRename`
// runs once the new contents are on disk under the temporary name (a test stops the write
// there by throwing). Throws std::system_error naming the file; the old file is then untouched.
void WriteFileAtomically(const std::string& path, std::string_view contents,
                         const std::function<void()>& beforeRename = {});

// Where WriteFileAtomically puts the new contents before the rename.
std::string TemporaryPathFor(const std::string& path);

}  // namespace sd
