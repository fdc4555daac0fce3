#pragma once
#include <cstdint>
#include <string_view>
#include <type_traits>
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
  /// Whether its class has an update, and a late update, of its own (or from a base other than this one).
  bool has_update() const { return has_update_; }
  bool has_late_update() const { return has_late_update_; }
  /// The same for the trigger callbacks: a trigger step tells only the behaviours that have them.
  bool has_trigger_enter() const { return has_trigger_enter_; }
  bool has_trigger_stay() const { return has_trigger_stay_; }
  bool has_trigger_exit() const { return has_trigger_exit_; }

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
  template <class T>
  friend void note_frame_hooks(T& component);
  void resume_coroutines(double now, std::uint64_t frame);
  std::vector<Task> coroutines_;
  unsigned coroutine_generation_ = 0;
  std::uint64_t serial_ = 0;
  bool awoken_ = false;
  bool started_ = false;
  // Unknown classes keep them all: the empty hooks are then called, as a real one must be.
  bool has_update_ = true;
  bool has_late_update_ = true;
  bool has_trigger_enter_ = true;
  bool has_trigger_stay_ = true;
  bool has_trigger_exit_ = true;
};

/// Notes on a new component of class T which per-frame and trigger hooks T has, so that frames and trigger
/// steps skip the empty ones: about four in five of a mansion's behaviours have no per-frame hook, and a
/// trigger's every stay was told to a dozen behaviours of which one at most listens. Nothing for a component
/// that is no behaviour.
template <class T>
void note_frame_hooks(T& component) {
  if constexpr (std::is_base_of_v<Behaviour, T>) {
    Behaviour& b = component;
    using TriggerHook = void (Behaviour::*)(Collider&);
    b.has_update_ = !std::is_same_v<decltype(&T::update), void (Behaviour::*)()>;
    b.has_late_update_ = !std::is_same_v<decltype(&T::late_update), void (Behaviour::*)()>;
    b.has_trigger_enter_ = !std::is_same_v<decltype(&T::on_trigger_enter), TriggerHook>;
    b.has_trigger_stay_ = !std::is_same_v<decltype(&T::on_trigger_stay), TriggerHook>;
    b.has_trigger_exit_ = !std::is_same_v<decltype(&T::on_trigger_exit), TriggerHook>;
  }
}

}  // namespace platform
