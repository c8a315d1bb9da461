/*
 * Writes a run's trace to a file, with an empty path standing for no trace: Open and Finish then
 * succeed without touching the stream.
 */
#include "engine/backend/TraceFile.h"

#include <iostream>

namespace sd {

bool TraceFile::Open(const std::string& path) {
  path_ = path;
  if (path_.empty()) return true;
  out_.open(path_, std::ios::binary | std::ios::trunc);
  if (out_) return true;
  std::cerr << "error: cannot write the trace file " << path_ << '\n';
  return false;
}

bool TraceFile::Finish() {
  if (path_.empty()) return true;
  // Pushes out buffered text first, so that a late write error shows in the check below.
  out_.flush();
  if (out_) return true;
  std::cerr << "error: writing the trace file " << path_ << " failed\n";
  return false;
}

}  // namespace sd
