#include "bot/threat_watcher.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/physics_world.h"

namespace bot {

using platform::Vec3;

namespace {

// An enemy's eyes, above its feet, and the longest sight of any kind.
constexpr float kEyeHeight = 1.8f;
constexpr float kLongestSight = 16;
// A seeing enemy nearer than this is run from; any enemy nearer than the second one too.
constexpr float kSeenDanger = 14;
constexpr float kNearDanger = 6;
// Enemies more than this far above or below are on another storey (a stair's height is less).
constexpr float kStorey = 3.5f;
// A refuge's way must keep this far from the enemy, and be no longer than this.
constexpr float kPassBy = 3;
constexpr float kLongestRun = 40;

bool sees(platform::Scene& scene, Vec3 enemy, Vec3 feet) {
  const Vec3 eye = enemy + Vec3(0, kEyeHeight, 0);
  const platform::RayHit hit = scene.physics().raycast(eye, feet - eye, kLongestSight, platform::kSightMask);
  return hit && hit.object->tag() == "Player";
}

bool in_sight_of(platform::Scene& scene, Vec3 enemy, Vec3 spot) {
  const Vec3 eye = enemy + Vec3(0, kEyeHeight, 0);
  const Vec3 target = spot + Vec3(0, 1, 0);
  const float d = glm::distance(eye, target);
  if (d > kLongestSight) return false;
  const platform::RayHit hit = scene.physics().raycast(eye, target - eye, d, platform::kSightMask);
  return !hit || hit.object->tag() == "Player";
}

float segment_distance(Vec3 p, Vec3 a, Vec3 b) {
  const Vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0;
  return glm::distance(p, a + ab * t);
}

float path_length(const platform::NavPath& p) {
  if (!p.complete) return 1e3f;
  float d = 0;
  for (std::size_t i = 1; i < p.corners.size(); ++i) d += glm::distance(p.corners[i - 1], p.corners[i]);
  return d;
}

}  // namespace

std::optional<Threat> ThreatWatcher::assess(platform::Scene& scene, Vec3 feet) {
  std::optional<Threat> worst;
  for (platform::Object* e : scene.find_all_with_tag("Enemy")) {
    const Vec3 at = e->transform().position();
    if (std::abs(at.y - feet.y) > kStorey) continue;
    const float d = glm::distance(at, feet);
    const bool seen = d < kSeenDanger && sees(scene, at, feet);
    if (!seen && d >= kNearDanger) continue;
    if (!worst || d < worst->distance) worst = Threat{at, d, seen};
  }
  return worst;
}

// A refuge is a route point the player reaches well before the enemy, out of
// its sight, by a way that does not pass it; the spot the player stands on
// does not count, since standing still is what gets a player caught.
std::optional<Vec3> ThreatWatcher::refuge(platform::Scene& scene, Vec3 feet, Vec3 enemy) {
  std::optional<Vec3> best;
  float best_score = 0;
  for (platform::Object* point : scene.find_all_with_tag("RoutePoint")) {
    const Vec3 spot = point->transform().position();
    const platform::NavPath mine = scene.nav().find_path(feet, spot);
    if (!mine.complete || mine.corners.empty()) continue;
    float length = 0, closest = 1e9f;
    for (std::size_t i = 1; i < mine.corners.size(); ++i) {
      length += glm::distance(mine.corners[i - 1], mine.corners[i]);
      closest = std::min(closest, segment_distance(enemy, mine.corners[i - 1], mine.corners[i]));
    }
    if (length > kLongestRun || length < kPassBy) continue;
    const float theirs = path_length(scene.nav().find_path(enemy, spot));
    // Out of its sight soon is what ends a chase: the way to the first corner it cannot see costs most.
    float to_cover = length;
    float walked = 0;
    for (std::size_t i = 1; i < mine.corners.size(); ++i) {
      walked += glm::distance(mine.corners[i - 1], mine.corners[i]);
      if (!in_sight_of(scene, enemy, mine.corners[i])) {
        to_cover = walked;
        break;
      }
    }
    const float score = theirs - 0.5f * length - to_cover + (in_sight_of(scene, enemy, spot) ? 0 : 6) -
                        (closest < kPassBy ? 30 : 0);
    if (!best || score > best_score) {
      best = spot;
      best_score = score;
    }
  }
  return best;
}

}  // namespace bot
