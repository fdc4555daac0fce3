/*
 * Keeps the object tree, its cached activity flags and the components' attach state consistent.
 * Changes to activity or parent first refresh the flags down the subtree, then notify the attached
 * components. The object owns its components, while parent and child links are plain pointers.
 */
#include "platform/core/object.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/core/scene.h"

namespace platform {

Object::Object(Scene& scene, std::string name, std::uint64_t serial)
    : scene_(&scene), name_(std::move(name)), serial_(serial), transform_(*this) {}

Object::~Object() {
  for (auto& c : components_)
    if (c->attached_) c->on_detached();
}

void Object::set_layer(int layer) { layer_ = std::clamp(layer, 0, 31); }

void Object::refresh_active_in_hierarchy() {
  // Reads the parent's cached flag, so parents must be refreshed before their children.
  active_in_hierarchy_ = active_self_ && (!parent_ || parent_->active_in_hierarchy_);
  for (Object* child : children_) child->refresh_active_in_hierarchy();
}

void Object::set_active(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  refresh_active_in_hierarchy();
  // Comes after the whole subtree is refreshed, so that callbacks see final flags.
  notify_activity();
  if (active) scene_->run_awakes();
}

void Object::notify_activity() {
  for (auto& c : components_)
    if (c->attached_) c->on_activity_changed();
  for (Object* child : children_) child->notify_activity();
}

void Object::set_parent(Object* parent, bool keep_world_pose) {
  if (parent == parent_) return;
  // World pose is read before relinking, since the new parent changes what the local values mean.
  const Vec3 p = transform_.position();
  const Quat r = transform_.rotation();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keep_world_pose) {
    transform_.set_position(p);
    transform_.set_rotation(r);
  }
  transform_.touched();
  refresh_active_in_hierarchy();
  notify_activity();
}

Object* Object::find_child(std::string_view name) const {
  for (Object* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

Component& Object::attach(std::unique_ptr<Component> c, const ClassInfo* info) {
  Component& ref = *c;
  ref.owner_ = this;
  // Without info, the lookup uses the component's dynamic type and gives null for an unregistered
  // class.
  ref.class_info_ = info ? info : scene_->engine().registry().find(typeid(ref));
  components_.push_back(std::move(c));
  scene_->component_added();
  if (auto* b = dynamic_cast<Behaviour*>(&ref)) {
    behaviours_.push_back(b);
    scene_->behaviour_added(*b);
  }
  if (!scene_->awakes_held()) {
    // Made in code: ready at once. The scene loader finishes its objects itself.
    finish_attach(ref);
    scene_->run_awakes();
  }
  return ref;
}

void Object::finish_attach(Component& c) {
  if (c.attached_) return;
  // Set before the callback, so a nested call returns at once and on_attached runs only once.
  c.attached_ = true;
  c.on_attached();
}

Component* Object::get(const ClassInfo& info) const {
  // Matches the exact class only; unlike get<T>(), it does not find derived classes.
  for (auto& c : components_)
    if (c->class_info_ == &info) return c.get();
  return nullptr;
}

}  // namespace platform
