/*
 * Puts the service and call fields ahead of the caller's and emits one event; with tracing off it
 * returns before adding them.
 */
#include "engine/services/ServiceContext.h"

#include "engine/core/Engine.h"

namespace sd {

void ServiceContext::Trace(std::string_view service, std::string_view call, std::vector<TraceField> args) const {
  if (!engine.trace().enabled()) return;
  args.insert(args.begin(), {{"service", std::string(service)}, {"call", std::string(call)}});
  engine.trace().Emit("service", args);
}

}  // namespace sd
