#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform {

class Behaviour;
class Engine;
class NavWorld;
class PhysicsWorld;
class TweenManager;
struct Template;

/// One loaded scene: its objects in creation order and its physics, navigation and tweens.
class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Engine& engine() const { return engine_; }
  PhysicsWorld& physics() const { return *physics_; }
  NavWorld& nav() const { return *nav_; }
  TweenManager& tweens() const { return *tweens_; }

  /// A new, active, empty object (a root unless a parent is given).
  Object& create(std::string name, Object* parent = nullptr);
  /// Copies a template: its objects are created, then awake runs for them.
  Object& instantiate(const Template& t, Vec3 position, Quat rotation);
  /// Removes an object and its children at the end of the frame.
  void destroy(Object& o);

  /// First active object with this name, in creation order, or null.
  Object* find(std::string_view name) const;
  /// First active object with this tag, or null.
  Object* find_with_tag(std::string_view tag) const;
  /// Every active object with this tag, in creation order.
  std::vector<Object*> find_all_with_tag(std::string_view tag) const;
  /// First object with this name, active or not, or one given by a path "a/b/c".
  Object* find_any(std::string_view name_or_path) const;

  /// Every live object, in creation order.
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
  /// Every component of type T in the scene (active or not), in creation order.
  /// The list is kept between calls and rebuilt only after components or objects
  /// come or go, so per-frame systems can ask for it every frame.
  template <class T>
  std::vector<T*> all_of() {
    const std::vector<Component*>& found = index_of(typeid(T), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(static_cast<T*>(c));
    return out;
  }

  // Frame phases, called by the engine in this order.
  void run_starts();
  void run_updates();
  void run_coroutines(double now, std::uint64_t frame);
  void run_late_updates();
  /// Deletes the objects destroyed during the frame.
  void flush_destroyed();
  /// Runs awake for behaviours on active objects that have not had it yet.
  void run_awakes();
  /// While held, awake waits (objects of a file or template are still being built).
  void hold_awakes() { ++awake_holds_; }
  void release_awakes() { --awake_holds_; }
  bool awakes_held() const { return awake_holds_ > 0; }

  /// Moves an object tree (a kept-alive one, root first) from another scene into this one.
  void adopt(std::vector<std::unique_ptr<Object>> tree);
  /// Takes an object tree out of this scene, root first.
  std::vector<std::unique_ptr<Object>> release_tree(Object& root);

 private:
  friend class Object;
  void component_added();
  void behaviour_added(Behaviour& b);
  void component_removed(Component& c);
  const std::vector<Behaviour*>& ordered_behaviours();
  /// The order behaviours run in: by execution order, then creation.
  static bool runs_before(const Behaviour* a, const Behaviour* b);
  template <class Match>
  const std::vector<Component*>& index_of(std::type_index type, Match matches) {
    TypeIndex& entry = type_index_[type];
    if (entry.revision != structure_revision_ || !entry.built) {
      entry.items.clear();
      for (auto& o : objects_)
        for (auto& c : o->components())
          if (matches(c.get())) entry.items.push_back(c.get());
      entry.revision = structure_revision_;
      entry.built = true;
    }
    return entry.items;
  }
  struct TypeIndex {
    std::vector<Component*> items;
    std::uint64_t revision = 0;
    bool built = false;
  };

  Engine& engine_;
  std::string name_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Behaviour*> behaviours_;  // creation order
  std::vector<Behaviour*> ordered_;     // by execution order, then creation
  std::vector<Behaviour*> updaters_;      // those of ordered_ with an update of their own
  std::vector<Behaviour*> late_updaters_;  // those of ordered_ with a late update of their own
  std::vector<Behaviour*> unstarted_;     // not started yet, in creation order
  bool order_dirty_ = false;
  int awake_holds_ = 0;
  int copies_in_progress_ = 0;  // template copies being made, each inside the one before
  std::uint64_t structure_revision_ = 0;  // bumped whenever components or objects come or go
  std::unordered_map<std::type_index, TypeIndex> type_index_;
  bool has_pending_destroy_ = false;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<NavWorld> nav_;
  std::unique_ptr<TweenManager> tweens_;
};

}  // namespace platform
