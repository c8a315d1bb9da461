/*
 * Runs coroutines as timed sequences on one scheduler. Start wraps a coroutine in a shared root
 * and runs it to its first wait. The wait awaiters write what they wait for into that root and
 * give control back to Run, and ResumeDue later tests each root against the clock and resumes its
 * innermost frame. A step awaited inside a sequence shares the root and hands control back to its
 * parent when it ends. Finished or stopped roots are freed by Sweep, only while no sequence is
 * executing.
 */
#include "engine/core/Sequence.h"

#include <algorithm>

namespace sd {

namespace {
// Waits measured in seconds tolerate the rounding of summed frame times.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

// Returning the child's handle makes the runtime switch straight into the child without growing
// the stack. From here innermost names the child, so a wait inside it resumes the child and not
// the waiting parent.
std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  child.root = parent.promise().root;
  child.parent = parent;
  child.root->innermost = handle_;
  return handle_;
}

// Runs in the parent once the child has ended, so a step's exception surfaces at the parent's
// co_await and can be caught there.
void Sequence::await_resume() {
  if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

// The ended frame stays suspended and is not destroyed here, because await_resume still reads its
// error; the Sequence object that owns it frees it.
std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.parent) {
    p.root->innermost = p.parent;
    return p.parent;
  }
  // Only the top frame has no parent. The no-op coroutine ends the chain, and control returns to
  // the resume call in Run.
  p.root->finished = true;
  return std::noop_coroutine();
}

SequenceRoot::~SequenceRoot() {
  // Destroying the top frame destroys the nested steps it owns.
  if (top) top.destroy();
}

bool SequenceHandle::running() const {
  auto r = root_.lock();
  return r && !r->finished && !r->stopped;
}

static void SetWait(Sequence::Handle h, SequenceWait::Kind kind, double deadline) {
  SequenceRoot* root = h.promise().root;
  const SequenceClock& c = root->scheduler->clock();
  root->wait.kind = kind;
  root->wait.sinceFrame = c.frame;
  root->wait.deadline = deadline;
  root->wait.until = nullptr;
}

void WaitForFrame::await_suspend(Sequence::Handle h) const { SetWait(h, SequenceWait::Kind::Frame, 0); }

void WaitForSeconds::await_suspend(Sequence::Handle h) const {
  // The deadline is absolute: at scaled time 2.0 a wait of 0.5 stores 2.5, and Due compares the
  // clock with that.
  SetWait(h, SequenceWait::Kind::ScaledSeconds, h.promise().root->scheduler->clock().scaled + seconds);
}

void WaitForRealSeconds::await_suspend(Sequence::Handle h) const {
  SetWait(h, SequenceWait::Kind::RealSeconds, h.promise().root->scheduler->clock().real + seconds);
}

void WaitUntil::await_suspend(Sequence::Handle h) {
  // SetWait clears the predicate, so it must come before the new one is stored.
  SetWait(h, SequenceWait::Kind::Until, 0);
  h.promise().root->wait.until = std::move(predicate);
}

SequenceScheduler::~SequenceScheduler() { roots_.clear(); }

SequenceHandle SequenceScheduler::Start(Component* owner, Sequence sequence) {
  auto root = std::make_shared<SequenceRoot>();
  root->scheduler = this;
  root->owner = owner;
  // Takes the frame from the parameter, whose destructor would otherwise destroy it when Start
  // returns.
  root->top = sequence.release();
  root->top.promise().root = root.get();
  root->innermost = root->top;
  roots_.push_back(root);
  Run(*root);
  return SequenceHandle(root);
}

bool SequenceScheduler::Due(const SequenceRoot& r) const {
  // A running root is skipped because resuming a coroutine that is not suspended is undefined
  // behaviour.
  if (r.finished || r.stopped || r.running) return false;
  // Every wait lasts at least until the next frame.
  if (clock_.frame <= r.wait.sinceFrame) return false;
  switch (r.wait.kind) {
    case SequenceWait::Kind::Frame: return true;
    case SequenceWait::Kind::ScaledSeconds: return clock_.scaled + kTimeEpsilon >= r.wait.deadline;
    case SequenceWait::Kind::RealSeconds: return clock_.real + kTimeEpsilon >= r.wait.deadline;
    case SequenceWait::Kind::Until: return !r.wait.until || r.wait.until();
  }
  return false;
}

void SequenceScheduler::Run(SequenceRoot& root) {
  // Counts nested runs, since a sequence may start another one from its own body; Sweep frees
  // nothing until the count is back to 0.
  ++depth_;
  root.running = true;
  try {
    root.innermost.resume();
  } catch (...) {
    // A throwing predicate lands here; a throwing step is caught by its promise.
    root.finished = true;
    root.running = false;
    --depth_;
    if (onError_) onError_(root.owner, std::current_exception());
    return;
  }
  root.running = false;
  --depth_;
  // Errors of nested steps reach this promise only if no parent caught them on the way up.
  if (root.finished && root.top.promise().error && onError_) {
    auto error = root.top.promise().error;
    root.top.promise().error = nullptr;
    onError_(root.owner, error);
  }
}

void SequenceScheduler::ResumeDue() {
  // Sequences started during this pass have waited no frame yet; index past the end is fine.
  const size_t count = roots_.size();
  for (size_t i = 0; i < count && i < roots_.size(); ++i) {
    // A Start during Run may reallocate roots_, but r refers to the object behind the shared_ptr,
    // which does not move.
    SequenceRoot& r = *roots_[i];
    if (!Due(r)) continue;
    if (r.wait.kind == SequenceWait::Kind::Until) r.wait.until = nullptr;
    Run(r);
  }
  Sweep();
}

void SequenceScheduler::Stop(const SequenceHandle& handle) {
  // Stopping only sets a flag. A sequence that stops itself runs on to its next wait, is never due
  // again, and is freed by a later Sweep.
  if (auto r = handle.root().lock()) r->stopped = true;
  Sweep();
}

void SequenceScheduler::StopOwnedBy(const Component* owner) {
  for (auto& r : roots_)
    if (r->owner == owner) r->stopped = true;
  Sweep();
}

void SequenceScheduler::Sweep() {
  // A sequence cannot be freed while one of its frames is executing.
  if (depth_ > 0) return;
  roots_.erase(std::remove_if(roots_.begin(), roots_.end(),
                              [](const std::shared_ptr<SequenceRoot>& r) { return r->finished || r->stopped; }),
               roots_.end());
}

// Counts by flag and not by size, as a sequence that ended inside Start stays in roots_ until the
// next Sweep.
size_t SequenceScheduler::runningCount() const {
  return std::count_if(roots_.begin(), roots_.end(),
                       [](const std::shared_ptr<SequenceRoot>& r) { return !r->finished && !r->stopped; });
}

}  // namespace sd
