#pragma once
// The services core that the analytics client needs started first: one asynchronous
// start, complete after the run's number of frames. Its calls are `service` trace
// events with service "analytics".
#include "engine/services/AsyncOperation.h"
#include "engine/services/ServiceContext.h"

namespace sd {

class ServicesCore {
 public:
  explicit ServicesCore(const ServiceContext& context) : ctx_(context) {}
  // The running engine's services core; the engine's error when the services are not set up.
  static ServicesCore& Current();

  AsyncOperation<> StartAsync();

 private:
  ServiceContext ctx_;
};

}  // namespace sd
