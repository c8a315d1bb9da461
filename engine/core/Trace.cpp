/*
 * Builds each trace line by hand as JSON text, so key order and number format stay under control.
 * Emit passes its fields to Format, which writes the current stamp, the event and then the fields
 * through WriteValue; floats at any depth end in WriteNumber.
 */
#include "engine/core/Trace.h"

#include <cmath>

namespace sd {

// JSON has no NaN or infinity, so these become null. Six significant digits turn 1234567.0 into
// 1.23457e+06.
void Trace::WriteNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  if (value == 0) value = 0;  // no "-0"
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", value);
  out += buf;
}

void Trace::WriteValue(std::string& out, const TraceJson& v) {
  switch (v.type()) {
    case TraceJson::value_t::object: {
      out += '{';
      bool first = true;
      for (auto it = v.begin(); it != v.end(); ++it) {
        if (!first) out += ',';
        first = false;
        // Dumping the key as a JSON string adds the quotes and escapes.
        out += TraceJson(it.key()).dump();
        out += ':';
        WriteValue(out, it.value());
      }
      out += '}';
      break;
    }
    case TraceJson::value_t::array: {
      out += '[';
      for (size_t i = 0; i < v.size(); ++i) {
        if (i) out += ',';
        WriteValue(out, v[i]);
      }
      out += ']';
      break;
    }
    case TraceJson::value_t::number_float: WriteNumber(out, v.get<double>()); break;
    // Integers keep all their digits here; only floats are rounded.
    default: out += v.dump(); break;
  }
}

// Frame 3, t 0.5, rt 0.75 and event "x" without fields give
// {"frame":3,"t":0.5,"rt":0.75,"event":"x"}.
std::string Trace::Format(std::string_view event, const TraceField* begin, const TraceField* end) const {
  std::string out = "{\"frame\":" + std::to_string(stamp_.frame) + ",\"t\":";
  WriteNumber(out, stamp_.t);
  out += ",\"rt\":";
  WriteNumber(out, stamp_.rt);
  out += ",\"event\":";
  out += TraceJson(std::string(event)).dump();
  for (const TraceField* f = begin; f != end; ++f) {
    out += ',';
    out += TraceJson(std::string(f->first)).dump();
    out += ':';
    WriteValue(out, f->second);
  }
  out += '}';
  return out;
}

void Trace::Emit(std::string_view event, std::initializer_list<TraceField> fields) {
  if (!out_) return;
  *out_ << Format(event, fields.begin(), fields.end()) << '\n';
}

void Trace::Emit(std::string_view event, const std::vector<TraceField>& fields) {
  if (!out_) return;
  *out_ << Format(event, fields.data(), fields.data() + fields.size()) << '\n';
}

}  // namespace sd
