#pragma once
// The --trace file of a run, whichever backend steps it.
#include <fstream>
#include <ostream>
#include <string>

namespace sd {

class TraceFile {
 public:
  // An empty path means no trace. False, with the error printed, when the file cannot be written.
  bool Open(const std::string& path);
  // Where the engine writes the trace; null when there is none.
  std::ostream* stream() { return path_.empty() ? nullptr : &out_; }
  // Flushes; false, with the error printed, when writing failed.
  bool Finish();

 private:
  std::string path_;
  std::ofstream out_;
};

}  // namespace sd
