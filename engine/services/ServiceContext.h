#pragma once
// What every outside service stand-in works with: the engine, the queue of answers due
// on later frames, the cards over the game, and the run's behaviour options.
#include <string_view>
#include <vector>

#include "engine/core/Trace.h"

namespace sd {

class Engine;
class FrameQueue;
class ServiceCards;
struct ServiceOptions;

struct ServiceContext {
  Engine& engine;
  FrameQueue& queue;
  ServiceCards& cards;
  const ServiceOptions& options;

  // One `service` trace event: the service, the call and its arguments or answer.
  void Trace(std::string_view service, std::string_view call, std::vector<TraceField> args = {}) const;
};

}  // namespace sd
