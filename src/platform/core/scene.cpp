/*
 * Runs a scene's objects through their life: created or copied from templates, woken, started,
 * updated each frame and removed. The scene owns its objects, while behaviours are also kept in
 * lists of raw pointers that must change whenever an object enters or leaves. Adding or removing a
 * behaviour marks the sorted lists stale, and the next phase that needs them rebuilds them.
 * Removal takes two steps: destroy() marks objects, which stay in memory until flush_destroyed()
 * frees them. The structure revision tells the cached per-type lists when to rebuild.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/core/scene_loader.h"
#include "platform/core/serial.h"
#include "platform/core/template.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/physics_world.h"
#include "platform/tween/tween.h"

namespace platform {

namespace {
bool alive(const Object& o) { return !o.destroyed() && o.active_in_hierarchy(); }

int order_of(const Behaviour& b) { return b.class_info() ? b.class_info()->execution_order : 0; }

// A copy may make copies as it is made (a floor plan places its markers); nested deeper than
// this, a template is copying itself. The game's own go one level deep.
constexpr int kDeepestCopy = 8;
// Copies of copies multiply: a scene this full is made by a runaway file, not by the game
// (the mansion holds under a thousand objects).
constexpr std::size_t kMostObjects = 100000;
}  // namespace

Scene::Scene(Engine& engine, std::string name)
    : engine_(engine),
      name_(std::move(name)),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      nav_(std::make_unique<NavWorld>(*this)),
      tweens_(std::make_unique<TweenManager>(engine.time())) {}

// Popping from the back frees the newest object first, an order that clear() would not promise.
Scene::~Scene() {
  // Objects go first: their colliders and agents leave worlds that still exist.
  behaviours_.clear();
  ordered_.clear();
  updaters_.clear();
  late_updaters_.clear();
  unstarted_.clear();
  while (!objects_.empty()) objects_.pop_back();
}

Object& Scene::create(std::string name, Object* parent) {
  // Checked before anything is added, so a refused call leaves the scene unchanged: object 100000
  // is accepted, the next one throws.
  if (objects_.size() >= kMostObjects)
    throw SceneError("a scene holds at most " + std::to_string(kMostObjects) + " objects");
  objects_.push_back(std::make_unique<Object>(*this, std::move(name), next_serial()));
  Object& o = *objects_.back();
  if (parent) o.set_parent(parent, false);
  return o;
}

Object& Scene::instantiate(const Template& t, Vec3 position, Quat rotation) {
  // Eight copies may be open inside one another; the ninth throws before it is counted.
  if (copies_in_progress_ >= kDeepestCopy)
    throw SceneError(t.file + ": templates copy templates deeper than " + std::to_string(kDeepestCopy) +
                     " levels (does one copy itself?)");
  ++copies_in_progress_;
  // Lowers the count on every way out, including an exception from the build.
  struct Done {
    int& count;
    ~Done() { --count; }
  } done{copies_in_progress_};
  LoadContext ctx(engine_, *this, t.file);
  hold_awakes();
  Object& root = build_object(t.data, ctx, nullptr);
  // Placed before references resolve and components attach, so awake already sees the final
  // position, which replaces the one in the template.
  root.transform().set_position(position);
  root.transform().set_rotation(rotation);
  ctx.resolve();
  // Must come before finish_objects(), whose run_awakes() does nothing while a hold remains. If an
  // outer load or copy still holds, the new behaviours wait for a later run_awakes().
  release_awakes();
  finish_objects(ctx);
  return root;
}

void Scene::destroy(Object& o) {
  if (o.destroyed_) return;
  // Marked before the children are visited, so a repeated or re-entrant call returns at once.
  o.destroyed_ = true;
  has_pending_destroy_ = true;
  for (Object* c : o.children_) destroy(*c);
  o.notify_activity();
}

Object* Scene::find(std::string_view name) const {
  for (auto& o : objects_)
    if (o->name() == name && alive(*o)) return o.get();
  return nullptr;
}

Object* Scene::find_with_tag(std::string_view tag) const {
  for (auto& o : objects_)
    if (o->tag() == tag && alive(*o)) return o.get();
  return nullptr;
}

std::vector<Object*> Scene::find_all_with_tag(std::string_view tag) const {
  std::vector<Object*> out;
  for (auto& o : objects_)
    if (o->tag() == tag && alive(*o)) out.push_back(o.get());
  return out;
}

Object* Scene::find_any(std::string_view ref) const {
  const auto slash = ref.find('/');
  if (slash == std::string_view::npos) {
    for (auto& o : objects_)
      if (o->name() == ref && !o->destroyed()) return o.get();
    return nullptr;
  }
  // For "a/b/c", finds "a" anywhere in the scene, then steps to its child "b" and that one's child
  // "c"; a missing step ends the loop with null.
  Object* o = find_any(ref.substr(0, slash));
  std::string_view rest = ref.substr(slash + 1);
  while (o && !rest.empty()) {
    const auto next = rest.find('/');
    o = o->find_child(rest.substr(0, next));
    rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
  }
  return o;
}

void Scene::component_added() { ++structure_revision_; }

void Scene::behaviour_added(Behaviour& b) {
  b.serial_ = next_serial();
  behaviours_.push_back(&b);
  unstarted_.push_back(&b);
  order_dirty_ = true;
}

// Order -5 with serial 9 runs before order 0 with serial 2; within equal orders the lower serial
// wins, so the result does not depend on std::sort being stable.
bool Scene::runs_before(const Behaviour* a, const Behaviour* b) {
  const int oa = order_of(*a), ob = order_of(*b);
  return oa != ob ? oa < ob : a->serial_ < b->serial_;
}

const std::vector<Behaviour*>& Scene::ordered_behaviours() {
  if (order_dirty_) {
    ordered_ = behaviours_;
    std::sort(ordered_.begin(), ordered_.end(), runs_before);
    updaters_.clear();
    late_updaters_.clear();
    // Filtering the sorted list keeps both sublists in running order.
    for (Behaviour* b : ordered_) {
      if (b->has_update_) updaters_.push_back(b);
      if (b->has_late_update_) late_updaters_.push_back(b);
    }
    order_dirty_ = false;
  }
  return ordered_;
}

void Scene::run_awakes() {
  if (awake_holds_ > 0) return;
  // Awake may create objects (templates), whose behaviours join the end of the list.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (!b->awoken_ && alive(b->object())) {
      // Set before the call, because an awake that copies a template re-enters run_awakes() and
      // would otherwise wake this behaviour again.
      b->awoken_ = true;
      b->awake();
    }
  }
}

void Scene::run_starts() {
  // Starts may create or enable behaviours; they start in this same frame.
  for (int round = 0; round < 64; ++round) {
    // A separate list, since a start may add to unstarted_. If A's start creates B, B is picked up
    // in the next round; whatever remains after 64 rounds waits for the next call.
    std::vector<Behaviour*> due;
    for (Behaviour* b : unstarted_)
      if (!b->started_ && b->awoken_ && b->active_and_enabled()) due.push_back(b);
    if (due.empty()) return;
    std::sort(due.begin(), due.end(), runs_before);
    for (Behaviour* b : due) {
      // An earlier start in this round may have disabled or destroyed this one; it then stays in
      // unstarted_.
      if (b->started_ || !b->active_and_enabled()) continue;
      b->started_ = true;
      b->start();
    }
    std::erase_if(unstarted_, [](const Behaviour* b) { return b->started_; });
  }
}

void Scene::run_updates() {
  ordered_behaviours();
  // A copy, so rebuilding updaters_ during an update cannot disturb the loop. Behaviours added
  // meanwhile wait for the next call.
  const std::vector<Behaviour*> list = updaters_;
  for (Behaviour* b : list)
    if (b->started_ && b->active_and_enabled()) b->update();
}

void Scene::run_coroutines(double now, std::uint64_t frame) {
  const std::vector<Behaviour*> list = ordered_behaviours();
  // Tests the object alone, not started_ or the behaviour's own enabled state, unlike the update
  // phases.
  for (Behaviour* b : list)
    if (!b->coroutines_.empty() && alive(b->object())) b->resume_coroutines(now, frame);
}

void Scene::run_late_updates() {
  ordered_behaviours();
  const std::vector<Behaviour*> list = late_updaters_;
  for (Behaviour* b : list)
    if (b->started_ && b->active_and_enabled()) b->late_update();
}

void Scene::flush_destroyed() {
  if (!has_pending_destroy_) return;
  has_pending_destroy_ = false;
  for (auto& o : objects_) {
    if (!o->destroyed_) continue;
    tweens_->forget(*o);
    // A parent that is going too needs no tidying; both are still in memory here, as nothing is
    // freed until the loop ends.
    if (o->parent_ && !o->parent_->destroyed_) std::erase(o->parent_->children_, o.get());
    for (auto& c : o->components_) component_removed(*c);
  }
  std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->destroyed_; });
  ++structure_revision_;
}

// Leaves ordered_ and its sublists holding the old pointer until the next rebuild, so read them
// after ordered_behaviours(). Callers raise the structure revision themselves.
void Scene::component_removed(Component& c) {
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    std::erase(behaviours_, b);
    std::erase(unstarted_, b);
    order_dirty_ = true;
  }
}

std::vector<std::unique_ptr<Object>> Scene::release_tree(Object& root) {
  std::vector<Object*> members{&root};
  // The list grows as it is walked, giving the root, then its children, then theirs.
  for (std::size_t i = 0; i < members.size(); ++i)
    for (Object* c : members[i]->children_) members.push_back(c);
  std::vector<std::unique_ptr<Object>> out;
  for (Object* m : members) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == m; });
    for (auto& c : m->components_) component_removed(*c);
    tweens_->forget(*m);
    out.push_back(std::move(*it));
    objects_.erase(it);
  }
  ++structure_revision_;
  return out;
}

void Scene::adopt(std::vector<std::unique_ptr<Object>> tree) {
  for (auto& o : tree) {
    o->scene_ = this;
    for (auto& c : o->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        behaviours_.push_back(b);
        // Behaviours that have already started do not start again in the new scene; their awoken_
        // flag and serial also come along unchanged.
        if (!b->started_) unstarted_.push_back(b);
        order_dirty_ = true;
      }
    objects_.push_back(std::move(o));
  }
  ++structure_revision_;
}

}  // namespace platform
