/*
 * Starts the services and completes the operation on a later frame. The lambda's copy of the
 * completion shares its state with the returned operation, so the caller sees done() turn true.
 */
#include "engine/services/ServicesCore.h"

#include "engine/services/FrameQueue.h"
#include "engine/services/ServiceOptions.h"

namespace sd {

AsyncOperation<> ServicesCore::StartAsync() {
  ctx_.Trace("analytics", "StartServices");
  AsyncCompletion<> completion;
  ctx_.queue.After(ctx_.options.analyticsStartFrames, [this, completion]() mutable {
    completion.Complete();
    ctx_.Trace("analytics", "ServicesStarted");
  });
  return completion.operation();
}

}  // namespace sd
