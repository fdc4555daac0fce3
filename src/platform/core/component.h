#pragma once
// The base of everything attached to an object: engine components
// (colliders, lights, texts...) and the game's behaviours.
namespace platform {

class Object;
class Transform;
class Scene;
class Engine;
struct ClassInfo;

/// A part of an object; switched on and off by its enabled flag.
class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// The object this component is attached to.
  Object& object() const { return *owner_; }
  /// The object's transform.
  Transform& transform() const;
  /// The scene the object lives in.
  Scene& scene() const;
  /// The engine running that scene.
  Engine& engine() const;

  /// The component's own switch.
  bool enabled() const { return enabled_; }
  /// Switches the component on or off.
  void set_enabled(bool on);
  /// Enabled, on an object active in the hierarchy and not being destroyed.
  bool active_and_enabled() const;

  /// The registered class of this component, or null when it was never registered.
  const ClassInfo* class_info() const { return class_info_; }

 protected:
  /// Called once when the component has been attached and its fields are set.
  virtual void on_attached() {}
  /// Called whenever active_and_enabled() may have changed.
  virtual void on_activity_changed() {}
  /// Called once just before the component is destroyed.
  virtual void on_detached() {}

 private:
  friend class Object;
  Object* owner_ = nullptr;
  const ClassInfo* class_info_ = nullptr;
  bool enabled_ = true;
  bool attached_ = false;
};

}  // namespace platform
