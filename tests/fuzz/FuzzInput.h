#pragma once
// What the harnesses share: the fuzzer's bytes as text, or as a file for the readers that
// take a path. A LoadError is the answer a bad input must get; any other exception, a
// crash or a hang is a fault the fuzzer reports.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tests/support/TempFolder.h"

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// The bytes written to `name` in a folder of this process's own, for the readers that take
// a path; the folder lasts as long as the process.
inline std::string AsFile(const uint8_t* data, size_t size, const std::string& name) {
  static testsupport::TempFolder folder;
  const std::string path = folder / name;
  testsupport::WriteText(path, std::string(Text(data, size)));
  return path;
}

}  // namespace fuzz
