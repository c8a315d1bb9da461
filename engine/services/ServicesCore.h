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

  AsyncOperation<> StartAsync();

 private:
  ServiceContext ctx_;
};

}  // namespace sd
