#include "bot/planner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <glm/geometric.hpp>

#include "bot/threat_watcher.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/collider.h"
#include "platform/ui/widgets.h"

namespace bot {

using platform::Object;
using platform::Vec3;

namespace {

// Only this many of the nearest candidates (by straight line) get a path search.
constexpr std::size_t kPathSearches = 10;
// A straight-line distance counts this much more per metre of height: another storey is far.
constexpr float kStoreyWeight = 6;

// The middle of an object's first enabled collider in the world, if it has one.
std::optional<Vec3> collider_middle(const Object& o) {
  for (const platform::Collider* c : o.get_all<platform::Collider>())
    if (c->enabled()) return Vec3(o.transform().world_matrix() * platform::Vec4(c->center(), 1));
  return std::nullopt;
}

std::optional<Target> target_of(Object& o, Target::Kind kind) {
  if (o.destroyed() || !o.active_in_hierarchy()) return std::nullopt;
  // A taken item loses its gold and a rescued survivor its figure; both keep their objects.
  if (kind == Target::Kind::Item && !o.find_child("gold")) return std::nullopt;
  if (kind == Target::Kind::Survivor && !o.find_child("man")) return std::nullopt;
  const auto aim = collider_middle(o);
  if (!aim) return std::nullopt;
  Target t;
  t.kind = kind;
  t.serial = o.serial();
  t.at = o.transform().position();
  t.aim = *aim;
  t.reach = kind == Target::Kind::Bomb ? 2.4f : 2.0f;
  return t;
}

// "3 / 20" as shown by a counter: {3, 20}.
std::optional<std::pair<int, int>> count_of(platform::Scene& scene, const char* name) {
  Object* o = scene.find(name);
  auto* text = o ? o->get<platform::Text>() : nullptr;
  if (!text) return std::nullopt;
  int have = 0, need = 0;
  const int read = std::sscanf(text->text().c_str(), "%d / %d", &have, &need);
  if (read < 1) return std::nullopt;
  return std::pair{have, read == 2 ? need : 0};
}

struct Wants {
  std::vector<Target> targets;
  bool exit_open = false;
};

Wants wants(platform::Scene& scene) {
  Wants w;
  const auto add_all = [&](const std::vector<Object*>& objects, Target::Kind kind) {
    for (Object* o : objects)
      if (auto t = target_of(*o, kind)) w.targets.push_back(*t);
  };
  if (auto items = count_of(scene, "ui_item")) {
    w.exit_open = items->first >= items->second;
    if (!w.exit_open) add_all(scene.find_all_with_tag("Item"), Target::Kind::Item);
  } else if (auto survivors = count_of(scene, "ui_survivor")) {
    w.exit_open = survivors->first >= survivors->second;
    if (!w.exit_open) {
      std::vector<Object*> found;
      for (const auto& o : scene.objects())
        if (o->name() == "survivor") found.push_back(o.get());
      add_all(found, Target::Kind::Survivor);
    }
  } else if (auto bombs = count_of(scene, "ui_bomb")) {
    // The bomb counter shows how many are still to plant.
    w.exit_open = bombs->first <= 0;
    if (!w.exit_open)
      for (Object* point : scene.find_all_with_tag("BombPoint"))
        if (Object* bomb = point->find_child("bomb"))
          if (auto t = target_of(*bomb, Target::Kind::Bomb)) w.targets.push_back(*t);
  }
  if (Planner::skill_uses(scene) == 0) add_all(scene.find_all_with_tag("Skill"), Target::Kind::Skill);
  return w;
}

Object* exit_object(platform::Scene& scene) {
  for (const auto& o : scene.objects())
    if (o->name().starts_with("exit") && o->get<platform::BoxCollider>() && o->active_in_hierarchy()) return o.get();
  return nullptr;
}

// Each metre of the way that some enemy could see, or that runs near one, costs as much as this many metres:
// a target past an enemy is worth less than one a little farther away from it.
constexpr float kExposedCost = 6;
// Each metre where a patrol can walk costs this much more: a target in a shut room is a safer one.
constexpr float kPatrolledCost = 1.5f;

float path_length(const platform::NavPath& p) {
  float d = 0;
  for (std::size_t i = 1; i < p.corners.size(); ++i) d += glm::distance(p.corners[i - 1], p.corners[i]);
  return d;
}

float rough_distance(Vec3 a, Vec3 b) {
  const Vec3 d = b - a;
  return glm::length(Vec3(d.x, d.y * kStoreyWeight, d.z));
}

}  // namespace

int Planner::skill_uses(platform::Scene& scene) {
  const auto uses = count_of(scene, "ui_skill");
  return uses ? uses->first : 0;
}

std::optional<Target> Planner::refresh(platform::Scene& scene, const Target& t) {
  for (const auto& o : scene.objects())
    if (o->serial() == t.serial) return target_of(*o, t.kind);
  return std::nullopt;
}

std::optional<Target> Planner::choose(platform::Scene& scene, Vec3 feet, double now) {
  Wants w = wants(scene);
  if (w.exit_open)
    if (Object* exit = exit_object(scene)) {
      if (auto t = target_of(*exit, Target::Kind::Exit)) w.targets.insert(w.targets.begin(), *t);
      w.targets.resize(1);
    }
  std::erase_if(w.targets, [&](const Target& t) {
    auto it = given_up_.find(t.serial);
    return it != given_up_.end() && it->second > now;
  });
  std::stable_sort(w.targets.begin(), w.targets.end(),
                   [&](const Target& a, const Target& b) { return rough_distance(feet, a.at) < rough_distance(feet, b.at); });
  if (w.targets.size() > kPathSearches) w.targets.resize(kPathSearches);
  const std::vector<EnemyWay> enemies = ThreatWatcher::enemies(scene);
  std::optional<Target> best;
  float best_length = 0;
  for (const Target& t : w.targets) {
    const platform::NavPath path = scene.nav().find_path(feet, t.at);
    if (!path.complete) continue;
    const float length = path_length(path) + kExposedCost * ThreatWatcher::exposed_metres(scene, path.corners, enemies) +
                         kPatrolledCost * ThreatWatcher::patrolled_metres(scene, path.corners, enemies);
    if (!best || length < best_length) {
      best = t;
      best_length = length;
    }
  }
  return best;
}

}  // namespace bot
