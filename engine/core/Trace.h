#pragma once
// The trace of a run: one JSON object a line, keys in a fixed order (frame, t, rt,
// event, then the event's own keys as given), numbers with at most 6 significant digits.
// Every module writes its events through Emit, so the format lives only here.
#include <cstdio>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sd {

using TraceJson = nlohmann::ordered_json;
using TraceField = std::pair<std::string_view, TraceJson>;

class Trace {
 public:
  struct Stamp {
    long long frame = 0;
    double t = 0;
    double rt = 0;
  };

  // Without an output the trace is off and Emit costs nothing.
  void SetOutput(std::ostream* out) { out_ = out; }
  bool enabled() const { return out_ != nullptr; }
  void SetStamp(const Stamp& stamp) { stamp_ = stamp; }

  void Emit(std::string_view event, std::initializer_list<TraceField> fields);
  void Emit(std::string_view event, const std::vector<TraceField>& fields);

  // The line Emit would write, without the newline.
  std::string Format(std::string_view event, const TraceField* begin, const TraceField* end) const;
  static void WriteValue(std::string& out, const TraceJson& value);
  static void WriteNumber(std::string& out, double value);

 private:
  std::ostream* out_ = nullptr;
  Stamp stamp_;
};

}  // namespace sd
