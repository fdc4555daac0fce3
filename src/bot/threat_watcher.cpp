#include "bot/threat_watcher.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_doorway.h"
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
// A refuge's score: each metre of its way in the view of another enemy costs this much, and each metre
// of it this much; a lead over the enemies counts up to this many metres; out of the enemy's sight and
// out of the sight of where the bot stands are worth this much each; the refuge already run to this
// much (it is changed only for a clearly better one).
constexpr float kSeenByOthers = 3;
constexpr float kLengthCost = 0.3f;
constexpr float kLeadWorth = 10;
constexpr float kHiddenWorth = 8;
constexpr float kKeepWorth = 5;
// Rooms are looked for this far behind a doorway's middle.
constexpr float kDoorwayMiddle = 0.45f;
constexpr float kBehindDoor = 2.0f;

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
// The player's walking pace, and the pace guessed for an enemy that still waits for the player to leave the start.
constexpr float kWalkingPace = 4.2f;
constexpr float kWakingPace = 4;
// A player stands this high in an enemy's view (the middle of the body), and is this near an enemy in danger whatever
// it sees.
constexpr float kBodyMiddle = 1.0f;
constexpr float kTooNear = 5;
// A spot is safe to stay at while nobody sees it for this many seconds; cover is looked for this near
// (metres), each metre of the way there in some enemy's view costing as much as this many.
constexpr float kStayAhead = 3;
constexpr float kCoverSearch = 18;
constexpr float kCoverExposedCost = 6;
// Hideouts are looked for this near (metres).
constexpr float kHideoutSearch = 25;
// A race is looked at in steps of this many metres; each closed door on the way costs the player this long to
// open; an enemy must come this much later than the player to a point to be outrun there (seconds), and touches the
// player from this far.
constexpr float kRaceStep = 2;
constexpr float kOpeningDoor = 3;
constexpr float kRaceMargin = 1.5f;
constexpr float kReach = 1.5f;
constexpr float kDoorOnWay = 0.8f;
// A way is tested for where the patrols walk at points this far apart (metres).
constexpr float kPatrolStep = 2;
// A door leaf is seen through this many times along one line: the bot opens the doors on its way.
constexpr int kDoorsSeenThrough = 2;

// A clear line between two spots at a body's middle height: closed doors and walls block it.
bool clear_line(platform::Scene& scene, Vec3 a, Vec3 b) {
  const Vec3 from = a + Vec3(0, kBodyMiddle, 0), to = b + Vec3(0, kBodyMiddle, 0);
  const float d = glm::distance(from, to);
  return d < 1e-3f || !scene.physics().raycast(from, to - from, d, kViewMask);
}

// Places to hide: the route points, and spots behind each doorway on both sides (the bot shuts the door
// behind it).
std::vector<Vec3> hiding_spots(platform::Scene& scene) {
  std::vector<Vec3> spots;
  for (platform::Object* point : scene.find_all_with_tag("RoutePoint")) spots.push_back(point->transform().position());
  for (const auto& o : scene.objects()) {
    if (o->destroyed() || !o->get<platform::NavDoorway>()) continue;
    const platform::Transform& t = o->transform();
    const Vec3 middle = Vec3(t.world_matrix() * platform::Vec4(kDoorwayMiddle, 0, 0, 1));
    const Vec3 across = t.rotation() * Vec3(0, 0, 1);
    spots.push_back(middle + across * kBehindDoor);
    spots.push_back(middle - across * kBehindDoor);
  }
  return spots;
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

Vec3 EnemyWay::at(float seconds) const {
  float left = speed * seconds;
  for (std::size_t i = 1; i < way.size(); ++i) {
    const float leg = glm::distance(way[i - 1], way[i]);
    if (left <= leg) return leg > 0 ? way[i - 1] + (way[i] - way[i - 1]) * (left / leg) : way[i];
    left -= leg;
  }
  return way.back();
}

std::vector<EnemyWay> ThreatWatcher::enemies(platform::Scene& scene) {
  std::vector<EnemyWay> all;
  for (platform::Object* e : scene.find_all_with_tag("Enemy")) {
    EnemyWay w;
    w.way.push_back(e->transform().position());
    if (const platform::NavAgent* agent = e->get<platform::NavAgent>()) {
      // One still waiting for the player to leave the start walks as soon as the player does.
      w.speed = agent->speed() > 0 ? agent->speed() : kWakingPace;
      w.chasing = agent->passes_closed_doors();
      const platform::NavPath p = scene.nav().find_path(w.now(), agent->destination(), agent->passes_closed_doors());
      if (p.corners.size() > 1) w.way.insert(w.way.end(), p.corners.begin() + 1, p.corners.end());
    }
    all.push_back(std::move(w));
  }
  return all;
}

bool ThreatWatcher::in_view(platform::Scene& scene, Vec3 enemy, Vec3 spot, bool through_doors) {
  Vec3 from = enemy + Vec3(0, kEyeHeight, 0);
  const Vec3 to = spot + Vec3(0, kBodyMiddle, 0);
  if (glm::distance(from, to) > kLongestSight) return false;
  for (int doors = 0; doors <= kDoorsSeenThrough; ++doors) {
    const float d = glm::distance(from, to);
    if (d < 1e-3f) return true;
    const platform::RayHit hit = scene.physics().raycast(from, to - from, d, kViewMask);
    if (!hit) return true;
    if (!through_doors || hit.object->name() != "door") return false;
    from = hit.point + glm::normalize(to - from) * 0.15f;
  }
  return false;
}

std::optional<Vec3> ThreatWatcher::hideout(platform::Scene& scene, const std::vector<EnemyWay>& enemies, Vec3 from) {
  std::vector<Vec3> spots = hiding_spots(scene);
  std::erase_if(spots, [&](Vec3 s) { return std::abs(s.y - from.y) > kSameFloor || glm::distance(s, from) > kHideoutSearch; });
  std::vector<bool> open(spots.size(), enemies.empty());
  for (const EnemyWay& w : enemies) {
    // A chasing enemy passes closed doors; a patrol keeps to open ones.
    const std::vector<std::uint8_t> reached = scene.nav().reaches(w.now(), spots, w.chasing);
    for (std::size_t i = 0; i < spots.size(); ++i) open[i] = open[i] || reached[i];
  }
  std::optional<platform::NavPath> best;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    if (open[i]) continue;
    platform::NavPath way = scene.nav().find_path(from, spots[i]);
    if (way.complete && (!best || path_length(way) < path_length(*best))) best = std::move(way);
  }
  if (!best || best->corners.empty()) return std::nullopt;
  return best->corners.back();
}

bool ThreatWatcher::outruns(platform::Scene& scene, const std::vector<EnemyWay>& enemies,
                            const std::vector<Vec3>& corners, bool wary) {
  std::vector<Vec3> closed;
  for (const auto& o : scene.objects())
    if (const auto* d = o->destroyed() ? nullptr : o->get<platform::NavDoorway>(); d && d->closed())
      closed.push_back(Vec3(o->transform().world_matrix() * platform::Vec4(d->passage_center, 1)));
  // Where the player will be, and when: every few metres of the way, doors opened on it.
  std::vector<Vec3> at;
  std::vector<float> when;
  float t = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const Vec3 a = corners[i - 1], b = corners[i];
    const float len = glm::distance(a, b);
    const int pieces = std::max(1, static_cast<int>(len / kRaceStep));
    for (int k = 1; k <= pieces; ++k) {
      const Vec3 from = a + (b - a) * (static_cast<float>(k - 1) / pieces);
      const Vec3 to = a + (b - a) * (static_cast<float>(k) / pieces);
      t += len / pieces / kWalkingPace;
      for (const Vec3& c : closed)
        if (segment_distance(c, from, to) < kDoorOnWay) t += kOpeningDoor;
      at.push_back(to);
      when.push_back(t);
    }
  }
  const auto reaches_in_time = [&](const EnemyWay& w, Vec3 from, float since, std::size_t first) {
    for (std::size_t j = first; j < at.size(); ++j) {
      const platform::NavPath theirs = scene.nav().find_path(from, at[j], true);
      if (theirs.complete && (path_length(theirs) - kReach) / w.speed < when[j] - since + kRaceMargin) return true;
    }
    return false;
  };
  for (const EnemyWay& w : enemies) {
    if (w.speed <= 0) return false;  // still waiting: it walks at once when the player leaves
    float length = 0;
    for (std::size_t i = 1; i < w.way.size(); ++i) length += glm::distance(w.way[i - 1], w.way[i]);
    const float arrives = length / w.speed;
    // On its way it runs after the player from where it first sees them; once there, it may go anywhere.
    std::size_t k = 0;
    for (; k < at.size() && (!wary || when[k] < arrives); ++k) {
      const Vec3 e = w.at(when[k]);
      if (std::abs(e.y - at[k].y) <= kStorey && (glm::distance(e, at[k]) < kTooNear || in_view(scene, e, at[k], false))) {
        if (reaches_in_time(w, e, when[k], k)) return false;
        break;
      }
    }
    if (wary && k < at.size() && when[k] >= arrives && reaches_in_time(w, w.way.back(), arrives, k)) return false;
  }
  return true;
}

bool ThreatWatcher::exposed(platform::Scene& scene, const std::vector<EnemyWay>& enemies, Vec3 spot, float seconds,
                            bool through_doors) {
  for (const EnemyWay& w : enemies) {
    const Vec3 e = w.at(seconds);
    if (std::abs(e.y - spot.y) > kStorey) continue;
    if (glm::distance(e, spot) < kTooNear || in_view(scene, e, spot, through_doors)) return true;
  }
  return false;
}

float ThreatWatcher::exposed_metres(platform::Scene& scene, const std::vector<Vec3>& corners,
                                    const std::vector<EnemyWay>& enemies, float within) {
  float exposed_length = 0, walked = 0;
  for (std::size_t i = 1; i < corners.size() && walked < within; ++i) {
    const Vec3 a = corners[i - 1], b = corners[i];
    const float len = glm::distance(a, b);
    const int pieces = std::max(1, static_cast<int>(len));
    for (int k = 0; k < pieces && walked < within; ++k) {
      walked += len / pieces;
      if (exposed(scene, enemies, a + (b - a) * ((k + 0.5f) / pieces), walked / kWalkingPace))
        exposed_length += len / pieces;
    }
  }
  return exposed_length;
}

float ThreatWatcher::patrolled_metres(platform::Scene& scene, const std::vector<Vec3>& corners,
                                      const std::vector<EnemyWay>& enemies) {
  if (enemies.empty()) return 0;
  // The patrols share one mesh: where one can walk, all can.
  const Vec3 from = enemies.front().now();
  float patrolled = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const Vec3 a = corners[i - 1], b = corners[i];
    const float len = glm::distance(a, b);
    const int pieces = std::max(1, static_cast<int>(len / kPatrolStep));
    for (int k = 0; k < pieces; ++k)
      if (scene.nav().find_path(from, a + (b - a) * ((k + 0.5f) / pieces), false).complete) patrolled += len / pieces;
  }
  return patrolled;
}

bool ThreatWatcher::safe_to_stay(platform::Scene& scene, const std::vector<EnemyWay>& enemies, Vec3 spot) {
  for (float t = 0; t <= kStayAhead; t += 1)
    if (exposed(scene, enemies, spot, t, false)) return false;
  return true;
}

std::optional<Vec3> ThreatWatcher::cover(platform::Scene& scene, Vec3 feet, const std::vector<EnemyWay>& enemies) {
  std::optional<Vec3> best;
  float best_cost = 0;
  for (const Vec3& spot : hiding_spots(scene)) {
    if (std::abs(spot.y - feet.y) > kSameFloor || glm::distance(spot, feet) > kCoverSearch) continue;
    const platform::NavPath way = scene.nav().find_path(feet, spot);
    if (!way.complete) continue;
    const float length = path_length(way);
    bool stays_hidden = true;
    for (float t = 0; t <= kStayAhead && stays_hidden; t += 1)
      stays_hidden = !exposed(scene, enemies, spot, length / kWalkingPace + t);
    if (!stays_hidden) continue;
    const float cost = length + kCoverExposedCost * exposed_metres(scene, way.corners, enemies);
    if (!best || cost < best_cost) {
      best = spot;
      best_cost = cost;
    }
  }
  return best;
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

// A refuge is a spot around a corner: out of the enemy's sight and out of the
// sight of where the bot stands now (where the enemy will look for it), soon
// out of its view on the way, reached well before any enemy by a way that
// passes none of them. The spot the player stands on does not count, since
// standing still is what gets a player caught.
std::optional<Vec3> ThreatWatcher::refuge(platform::Scene& scene, Vec3 feet, Vec3 enemy, std::optional<Vec3> keep) {
  const std::vector<EnemyWay> ways = enemies(scene);
  std::vector<EnemyWay> others = ways;
  std::erase_if(others, [&](const EnemyWay& w) { return glm::distance(w.now(), enemy) < 0.3f; });
  std::vector<Vec3> all;
  for (const EnemyWay& w : ways) all.push_back(w.now());
  const std::vector<Vec3> spots = hiding_spots(scene);
  std::optional<Vec3> best;
  float best_score = 0;
  for (const Vec3& spot : spots) {
    if (glm::distance(spot, feet) > kLongestRun || std::abs(spot.y - feet.y) > kStorey) continue;
    const platform::NavPath mine = scene.nav().find_path(feet, spot);
    if (!mine.complete || mine.corners.empty()) continue;
    float length = 0, closest = 1e9f;
    for (std::size_t i = 1; i < mine.corners.size(); ++i) {
      length += glm::distance(mine.corners[i - 1], mine.corners[i]);
      for (const Vec3& e : all) closest = std::min(closest, segment_distance(e, mine.corners[i - 1], mine.corners[i]));
    }
    if (length > kLongestRun || length < kPassBy) continue;
    float theirs = 1e3f;
    for (const Vec3& e : all)
      if (std::abs(e.y - spot.y) <= kStorey) theirs = std::min(theirs, path_length(scene.nav().find_path(e, spot)));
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
    const bool kept = keep && glm::distance(*keep, spot) < 0.5f;
    const float score = std::min(theirs - length, kLeadWorth) - kLengthCost * length - to_cover +
                        (in_sight_of(scene, enemy, spot) ? 0 : kHiddenWorth) +
                        (clear_line(scene, feet, spot) ? 0 : kHiddenWorth) - (closest < kPassBy ? 30 : 0) -
                        kSeenByOthers * exposed_metres(scene, mine.corners, others) + (kept ? kKeepWorth : 0);
    if (!best || score > best_score) {
      best = spot;
      best_score = score;
    }
  }
  return best;
}

}  // namespace bot
