#pragma once
// An event list that carries a number (a slider's new value). Written like any event
// list; an entry whose operation takes one argument and that gives no "arg" receives
// the number, the others run as written:
//   [{"target": "Options", "component": "OptionsManager", "call": "OnSliderValueChanged_Volume"},
//    {"target": "Look", "component": "MouseLook", "call": "SetOptionsSensitivity_Multiplier"}]
#include <vector>

#include "engine/core/EventList.h"

namespace sd {

class FloatEventList {
 public:
  // Runs every call in order; a call whose target is gone fails with the engine's error.
  void Invoke(float value) const;
  bool empty() const { return calls_.empty(); }

  struct Call {
    EventCall fixed;             // a call as written
    const OpInfo* op = nullptr;  // set when the call takes the number
  };
  void Add(Call call) { calls_.push_back(std::move(call)); }
  const std::vector<Call>& calls() const { return calls_; }

 private:
  std::vector<Call> calls_;
};

template <>
struct FieldCodec<FloatEventList> {
  static void Read(const Json& j, FloatEventList& v, LoadContext& ctx);
  static Json Write(const FloatEventList& v);
};

}  // namespace sd
