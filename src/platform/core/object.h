#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/binding.h"
#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace platform {

class Scene;

/// The component as a T, or null. Whether a class converts to T, and where its T part lies,
/// is remembered per class: a dynamic_cast walks the class tree comparing type names, and
/// scans of the whole scene make thousands a frame.
template <class T>
T* component_cast(Component* c) {
  struct Seen {
    const std::type_info* type = nullptr;
    bool converts = false;
    std::ptrdiff_t offset = 0;  // of the T part from the Component part, the same in every object of the class
  };
  // Room for every class there is. A class keeps the first free slot from its hash on: where two classes
  // shared one, they asked dynamic_cast in turns, which a new build's layout could bring about unseen.
  constexpr std::size_t kSlots = 256;
  static Seen seen[kSlots];  // Main thread only, like the rest of the engine.
  const std::type_info& type = typeid(*c);
  std::size_t i = (reinterpret_cast<std::uintptr_t>(&type) * 0x9E3779B97F4A7C15ull) >> 56;
  for (std::size_t probes = 0; seen[i].type && seen[i].type != &type; i = (i + 1) % kSlots)
    if (++probes == kSlots) return dynamic_cast<T*>(c);
  Seen& slot = seen[i];
  char* const base = reinterpret_cast<char*>(c);
  if (!slot.type) {
    T* t = dynamic_cast<T*>(c);
    slot = {&type, t != nullptr, t ? reinterpret_cast<char*>(t) - base : 0};
  }
  return slot.converts ? reinterpret_cast<T*>(base + slot.offset) : nullptr;
}

/// A node of the scene tree: name, tag, layer, active flag, transform and components.
class Object {
 public:
  Object(Scene& scene, std::string name, std::uint64_t serial);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  /// The tag, "Untagged" unless set.
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  /// Physics and rendering layer, 0..31.
  int layer() const { return layer_; }
  void set_layer(int layer);

  /// The object's own active flag.
  bool active_self() const { return active_self_; }
  /// Active itself and under active parents only.
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  /// Activates or deactivates the object and, with it, everything under it.
  void set_active(bool active);
  /// Marked by destroy(); gone at the end of the frame.
  bool destroyed() const { return destroyed_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  /// Creation order, unique in the process.
  std::uint64_t serial() const { return serial_; }

  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  /// Makes this a child of parent (null: a root), keeping its world pose by default.
  void set_parent(Object* parent, bool keep_world_pose = true);
  /// The direct child with this name, active or not.
  Object* find_child(std::string_view name) const;

  /// Attaches a component created elsewhere (the scene loader).
  Component& attach(std::unique_ptr<Component> c, const ClassInfo* info = nullptr);
  /// Creates and attaches a component.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    note_frame_hooks(*component);
    return static_cast<T&>(attach(std::move(component)));
  }
  /// The first component of type T, or null.
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (auto* t = component_cast<T>(c.get())) return t;
    return nullptr;
  }
  /// Every component of type T, in attach order.
  template <class T>
  std::vector<T*> get_all() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = component_cast<T>(c.get())) out.push_back(t);
    return out;
  }
  /// The first component of a registered class, or null.
  Component* get(const ClassInfo& info) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// Those of its components that are behaviours, in attach order.
  const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

  /// What a tap on this object's collider calls, if anything.
  const Binding& tap_binding() const { return tap_; }
  Binding& tap_binding() { return tap_; }

 private:
  friend class Scene;
  friend class Component;
  friend void attach_objects(class LoadContext& ctx);
  void notify_activity();  // tells every component below that activity may have changed
  void refresh_active_in_hierarchy();  // kept, since every phase of every frame asks it per behaviour
  void finish_attach(Component& c);

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool destroyed_ = false;
  std::uint64_t serial_;
  Transform transform_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Behaviour*> behaviours_;
  Binding tap_;
};

}  // namespace platform
