#include "platform/core/coroutine.h"

#include "platform/core/engine.h"

namespace platform {

namespace {
// Waits end when the clock is within this of their end, so that float frame
// steps that add up to the wait (24 × 1/30 = 0.8) end it in that frame.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

bool Task::ready(double now, std::uint64_t frame) const {
  if (done()) return false;
  const auto& p = handle_.promise();
  return frame >= p.resume_frame && now + kTimeEpsilon >= p.resume_at;
}

void WaitSeconds::await_suspend(Task::Handle h) const noexcept {
  auto& p = h.promise();
  const Time& t = p.engine->time();
  p.resume_frame = t.frame + 1;
  p.resume_at = t.time + (seconds > 0 ? seconds : 0);
}

void NextFrame::await_suspend(Task::Handle h) const noexcept {
  auto& p = h.promise();
  p.resume_frame = p.engine->time().frame + 1;
  p.resume_at = 0;
}

}  // namespace platform
