#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"

namespace platform {

class Collider;
class Input;
class Object;
struct Template;
struct Time;

/// Base of the game's behaviours: lifecycle hooks, trigger callbacks and timed sequences.
class Behaviour : public Component {
 public:
  /// When the object is first active: before any start of its scene.
  virtual void awake() {}
  /// Before the first update, once active and enabled.
  virtual void start() {}
  /// Every frame while active and enabled.
  virtual void update() {}
  /// Every frame, after all updates, coroutines, tweens and agents.
  virtual void late_update() {}
  /// A collider began to overlap a trigger of this object (or this trigger).
  virtual void on_trigger_enter(Collider& /*other*/) {}
  /// Every physics step while the overlap lasts.
  virtual void on_trigger_stay(Collider& /*other*/) {}
  /// The overlap ended, or one side was switched off or destroyed.
  virtual void on_trigger_exit(Collider& /*other*/) {}

  /// Runs a timed sequence up to its first wait; it then resumes between frames.
  void start_coroutine(Task task);
  /// Ends every sequence this behaviour started.
  void stop_all_coroutines() {
    coroutines_.clear();
    ++coroutine_generation_;
  }

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 protected:
  /// The frame's time values.
  const Time& time() const;
  /// Keys, touches and axes.
  Input& input() const;
  /// First active object with this name, or null.
  Object* find(std::string_view name) const;
  /// First active object with this tag, or null.
  Object* find_with_tag(std::string_view tag) const;
  /// Every active object with this tag, in creation order.
  std::vector<Object*> find_all_with_tag(std::string_view tag) const;
  /// Copies a template into the scene.
  Object& instantiate(const Template& t, Vec3 position, Quat rotation) const;
  /// Removes an object (and its children) at the end of the frame.
  void destroy(Object& o) const;

 private:
  friend class Scene;
  void resume_coroutines(double now, std::uint64_t frame);
  std::vector<Task> coroutines_;
  unsigned coroutine_generation_ = 0;
  std::uint64_t serial_ = 0;
  bool awoken_ = false;
  bool started_ = false;
};

}  // namespace platform
