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
// Heights closer than this are one floor (a stair's foot and its first steps included).
constexpr float kSameFloor = 1.5f;
// A refuge's way must keep this far from the enemy, and be no longer than this.
constexpr float kPassBy = 3;
constexpr float kLongestRun = 40;
// Each metre of a refuge's way in the view of another enemy costs this much of its score.
constexpr float kSeenByOthers = 3;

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

// The sight rays ignore the player's own body (layer 2) here: the spot is one the player may come to.
constexpr int kViewMask = platform::kSightMask & ~(1 << 2);
// A player stands this high in an enemy's view (the middle of the body), and is this near an enemy in danger whatever
// it sees.
constexpr float kBodyMiddle = 1.0f;
constexpr float kTooNear = 5;
// A door leaf is seen through this many times along one line: the bot opens the doors on its way.
constexpr int kDoorsSeenThrough = 2;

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

std::vector<Vec3> ThreatWatcher::enemies(platform::Scene& scene) {
  std::vector<Vec3> all;
  for (platform::Object* e : scene.find_all_with_tag("Enemy")) all.push_back(e->transform().position());
  return all;
}

bool ThreatWatcher::in_view(platform::Scene& scene, Vec3 enemy, Vec3 spot) {
  Vec3 from = enemy + Vec3(0, kEyeHeight, 0);
  const Vec3 to = spot + Vec3(0, kBodyMiddle, 0);
  if (glm::distance(from, to) > kLongestSight) return false;
  for (int doors = 0; doors <= kDoorsSeenThrough; ++doors) {
    const float d = glm::distance(from, to);
    if (d < 1e-3f) return true;
    const platform::RayHit hit = scene.physics().raycast(from, to - from, d, kViewMask);
    if (!hit) return true;
    if (hit.object->name() != "door") return false;
    from = hit.point + glm::normalize(to - from) * 0.15f;
  }
  return false;
}

bool ThreatWatcher::exposed(platform::Scene& scene, const std::vector<Vec3>& enemies, Vec3 spot) {
  for (const Vec3& e : enemies) {
    if (std::abs(e.y - spot.y) > kStorey) continue;
    if (glm::distance(e, spot) < kTooNear || in_view(scene, e, spot)) return true;
  }
  return false;
}

float ThreatWatcher::exposed_metres(platform::Scene& scene, const std::vector<Vec3>& corners,
                                    const std::vector<Vec3>& enemies, float within) {
  float exposed_length = 0, walked = 0;
  for (std::size_t i = 1; i < corners.size() && walked < within; ++i) {
    const Vec3 a = corners[i - 1], b = corners[i];
    const float len = glm::distance(a, b);
    const int pieces = std::max(1, static_cast<int>(len));
    for (int k = 0; k < pieces && walked < within; ++k) {
      walked += len / pieces;
      if (exposed(scene, enemies, a + (b - a) * ((k + 0.5f) / pieces))) exposed_length += len / pieces;
    }
  }
  return exposed_length;
}

std::optional<Threat> ThreatWatcher::assess(platform::Scene& scene, Vec3 feet) {
  std::optional<Threat> worst;
  for (platform::Object* e : scene.find_all_with_tag("Enemy")) {
    const Vec3 at = e->transform().position();
    if (std::abs(at.y - feet.y) > kStorey) continue;
    const float d = glm::distance(at, feet);
    const bool seen = d < kSeenDanger && sees(scene, at, feet);
    // Near counts on the same floor only: one a storey up or down cannot reach the player soon.
    if (!seen && (d >= kNearDanger || std::abs(at.y - feet.y) > kSameFloor)) continue;
    if (!worst || d < worst->distance) worst = Threat{at, d, seen};
  }
  return worst;
}

// A refuge is a route point the player reaches well before the enemy, out of
// its sight, by a way that does not pass it; the spot the player stands on
// does not count, since standing still is what gets a player caught.
std::optional<Vec3> ThreatWatcher::refuge(platform::Scene& scene, Vec3 feet, Vec3 enemy) {
  std::vector<Vec3> others = enemies(scene);
  std::erase_if(others, [&](Vec3 e) { return glm::distance(e, enemy) < 0.3f; });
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
    float theirs = path_length(scene.nav().find_path(enemy, spot));
    for (const Vec3& other : others) {
      if (std::abs(other.y - spot.y) > kStorey) continue;
      theirs = std::min(theirs, path_length(scene.nav().find_path(other, spot)));
      for (std::size_t i = 1; i < mine.corners.size(); ++i)
        closest = std::min(closest, segment_distance(other, mine.corners[i - 1], mine.corners[i]));
    }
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
                        (closest < kPassBy ? 30 : 0) - kSeenByOthers * exposed_metres(scene, mine.corners, others);
    if (!best || score > best_score) {
      best = spot;
      best_score = score;
    }
  }
  return best;
}

}  // namespace bot
