#pragma once
// Value and scale tweens on scaled time. A tween belongs to an object and
// ends with it; stop_all() ends every tween of the scene where it stands.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/tween/easing.h"

namespace platform {

class Object;

/// One tween's settings.
struct TweenSpec {
  float time = 0;               ///< Seconds from start to end.
  float delay = 0;              ///< Seconds before it starts.
  Ease ease = Ease::OutExpo;    ///< The default curve, as the tweening library has it.
  std::function<void()> on_start;     ///< When the delay is over.
  std::function<void(float)> on_update;  ///< Each new value (value tweens).
  std::function<void()> on_complete;  ///< At the end, after the last value.
};

struct Time;

/// The scene's running tweens. A tween's clock starts when it is made: one
/// made during a frame's updates has had no time yet when that frame's tweens advance.
class TweenManager {
 public:
  /// Tweens read the scaled clock of this time.
  explicit TweenManager(const Time& time) : time_(time) {}
  /// Tweens a number from `from` to `to`, calling settings.on_update with each value.
  void value(Object& owner, float from, float to, TweenSpec settings);
  /// Tweens the owner's local scale on x and y to (x, y); z is left alone.
  void scale(Object& owner, float x, float y, TweenSpec settings);
  /// Advances every tween to the current scaled time.
  void update();
  /// Ends every tween at once, without further callbacks.
  void stop_all();
  /// Forgets the tweens of an object that is being destroyed.
  void forget(const Object& owner);
  /// Number of running tweens.
  std::size_t count() const { return tweens_.size(); }

 private:
  struct Running {
    Object* owner;
    TweenSpec settings;
    float from = 0, to = 1;       // value tweens
    Vec2 scale_from{1}, scale_to{1};  // scale tweens, read when the delay ends
    bool is_scale = false;
    bool started = false;
    double created_at = 0;  // scaled time when it was made
  };
  void add(std::unique_ptr<Running> r);
  const Time& time_;
  std::vector<std::unique_ptr<Running>> tweens_;
  bool stopped_during_update_ = false;
};

}  // namespace platform
