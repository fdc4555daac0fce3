/*
 * Runs tweens from the scaled clock: add stamps each with the current time, and update works out
 * progress from that stamp, so no per-frame steps are summed. update swaps the list into a local
 * one and moves unfinished tweens back, while tweens that callbacks start land in the member list.
 * The stop flag tells the loop that a callback has ended everything.
 */
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/time.h"

namespace platform {

namespace {
// As for timed sequences: frame steps that add up to a tween's time end it in that frame.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

void TweenManager::add(std::unique_ptr<Running> r) {
  r->created_at = time_.time;
  tweens_.push_back(std::move(r));
}

void TweenManager::value(Object& owner, float from, float to, TweenSpec settings) {
  auto r = std::make_unique<Running>(Running{&owner, std::move(settings)});
  r->from = from;
  r->to = to;
  add(std::move(r));
}

void TweenManager::scale(Object& owner, float x, float y, TweenSpec settings) {
  auto r = std::make_unique<Running>(Running{&owner, std::move(settings)});
  r->is_scale = true;
  r->scale_to = {x, y};
  add(std::move(r));
}

void TweenManager::update() {
  stopped_during_update_ = false;
  // Callbacks may start new tweens (which wait for the next update) or stop all.
  std::vector<std::unique_ptr<Running>> current;
  current.swap(tweens_);
  for (std::size_t i = 0; i < current.size(); ++i) {
    Running& r = *current[i];
    if (stopped_during_update_) break;
    const double elapsed = time_.time - r.created_at + kTimeEpsilon;
    // A tween stamped this frame has elapsed equal to the epsilon and waits, but with zero time
    // and delay it finishes at once.
    if (elapsed < r.settings.delay || (elapsed <= kTimeEpsilon && r.settings.time > 0)) {
      tweens_.push_back(std::move(current[i]));
      continue;
    }
    Transform& tf = r.owner->transform();
    if (!r.started) {
      r.started = true;
      if (r.is_scale) r.scale_from = Vec2(tf.local_scale());
      if (r.settings.on_start) r.settings.on_start();
      if (stopped_during_update_) break;
    }
    // With delay 0.5 and time 2, 1.5 seconds after creation gives t = 0.5. Zero time skips the
    // division and jumps to the end.
    const float t = r.settings.time > 0 ? std::min(1.0f, static_cast<float>((elapsed - r.settings.delay) / r.settings.time)) : 1.0f;
    const float k = ease(r.settings.ease, t);
    if (r.is_scale) {
      const Vec2 s = r.scale_from + (r.scale_to - r.scale_from) * k;
      tf.set_local_scale({s.x, s.y, tf.local_scale().z});
    } else if (r.settings.on_update) {
      r.settings.on_update(r.from + (r.to - r.from) * k);
      if (stopped_during_update_) break;
    }
    if (t >= 1) {
      if (r.settings.on_complete) r.settings.on_complete();
    } else {
      tweens_.push_back(std::move(current[i]));
    }
  }
  if (stopped_during_update_) tweens_.clear();
}

void TweenManager::stop_all() {
  tweens_.clear();
  // During update the tweens not yet reached sit in its local list, which clear() cannot touch, so
  // the flag breaks the loop.
  stopped_during_update_ = true;
}

void TweenManager::forget(const Object& owner) {
  std::erase_if(tweens_, [&](const auto& r) { return r->owner == &owner; });
}

}  // namespace platform
