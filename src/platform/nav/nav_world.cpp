#include "platform/nav/nav_world.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <future>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_bake_memory.h"
#include "platform/nav/nav_doorway.h"
#include "platform/nav/nav_geometry.h"
#include "platform/nav/nav_mesh_bake.h"
#include "platform/nav/nav_mesh_settings.h"
#include "platform/nav/nav_messages.h"
#include "platform/nav/nav_regions.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"

namespace platform {

namespace {

constexpr int kMaxAgents = 128;
constexpr int kAvoidanceDepth = 5;
// Below this horizontal speed an agent keeps its heading instead of turning to noise.
constexpr float kFacingSpeed = 0.05f;
// A point this far from where the world last put an agent means code moved it.
constexpr float kTeleportDistance = 1e-3f;
// Horizontal reach of the searches for the nearest mesh point, widened in turn.
constexpr float kSnapReach[] = {1.0f, 4.0f, 16.0f, 64.0f};
// Enough search nodes and polygons for a path across the whole mansion, both storeys.
constexpr int kPathNodes = 8192;
constexpr int kMaxPathPolys = 2048;
constexpr int kMaxPathCorners = 512;
// Points whose place on the mesh is kept for NavWorld::reaches; past this many, callers are not asking about
// points that stay put, and the places are found again.
constexpr std::size_t kMaxKeptGoals = 1024;
// Crowd filter types: walkers that keep to open doors, and those that pass closed ones.
constexpr unsigned char kKeepsToOpenDoors = 0;
constexpr unsigned char kPassesClosedDoors = 1;
constexpr int kMaxDoorwayPolys = 32;
// Two agents stalled against each other this long are jammed, as in a doorway too narrow to pass in;
// one of them then stands aside for a while, this far back, and the other walks on.
constexpr float kJamTime = 0.3f;
constexpr float kGiveWayTime = 1.0f;
constexpr float kGiveWayDistance = 1.2f;
constexpr float kGiveWaySideways = 0.7f;  // for each metre back
// Stalled: slower than this part of its top speed while it still has a way to go.
constexpr float kStalledSpeed = 0.25f;
constexpr float kFaceToFace = 0.8f;  // gap between two stalled bodies that counts as a jam
// How far each turn of a path moves out from the corner it turns round, for bodies wider than the baked radius.
constexpr float kTurnEase = 0.1f;
// Below this length of the sum of the two unit directions out of a corner, the path runs nearly straight on.
constexpr float kStraightTurn = 0.05f;

struct CrowdDeleter {
  void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};
struct QueryDeleter {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

bool in_range(float v, float lo, float hi) { return v >= lo && v <= hi; }

// The scene's settings, each bad value replaced by its default with a line in the log.
NavBakeSettings scene_settings(const Scene& scene, Log& log) {
  const NavMeshSettings* found = nullptr;
  for (const auto& o : scene.objects())
    if (auto* s = o->get<NavMeshSettings>(); s && s->active_and_enabled()) {
      found = s;
      break;
    }
  if (!found) return {};
  const NavBakeSettings defaults;
  NavBakeSettings out = *found;
  const auto check = [&](float& v, float fallback, bool ok, const char* name, const char* rule) {
    if (ok) return;
    log.write(rejected_value("NavMeshSettings", found->object().name(), name, v, rule, "using", fallback));
    v = fallback;
  };
  check(out.agent_radius, defaults.agent_radius, in_range(out.agent_radius, 0, 10), "agent_radius", "from 0 to 10");
  check(out.agent_height, defaults.agent_height, in_range(out.agent_height, 0.1f, 10), "agent_height", "from 0.1 to 10");
  check(out.max_climb, defaults.max_climb, in_range(out.max_climb, 0, 5), "max_climb", "from 0 to 5");
  check(out.max_slope, defaults.max_slope, in_range(out.max_slope, 0, 89), "max_slope", "from 0 to 89");
  check(out.cell_size, defaults.cell_size, in_range(out.cell_size, 0.05f, 2), "cell_size", "from 0.05 to 2");
  return out;
}

// Static solids: enabled solid boxes on active objects that nothing moves; and the doorways.
NavGeometry static_geometry(const Scene& scene, const std::vector<NavDoorway*>& doorways) {
  NavGeometry g;
  for (const NavDoorway* d : doorways) {
    const Mat4& world = d->transform().world_matrix();
    g.add_doorway(world, d->passage_center, d->passage_size);
    if (d->swing_size.x > 0 && d->swing_size.y > 0 && d->swing_size.z > 0) g.add_box(world, d->swing_center, d->swing_size);
  }
  for (const auto& o : scene.objects()) {
    if (o->destroyed() || !o->active_in_hierarchy() || o->get<CharacterController>() || o->get<NavAgent>()) continue;
    for (const BoxCollider* box : o->get_all<BoxCollider>())
      if (box->enabled() && !box->is_trigger() && !box->kinematic())
        g.add_box(o->transform().world_matrix(), box->center(), box->size());
  }
  return g;
}

Vec3 to_vec(const float* p) { return {p[0], p[1], p[2]}; }

// Path length left along the agent's corridor corners, or infinity when the
// corners do not reach the end of the path yet.
float remaining_distance(const dtCrowdAgent& ag) {
  if (ag.ncorners == 0) return glm::distance(to_vec(ag.npos), to_vec(ag.targetPos));
  if (!(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) return std::numeric_limits<float>::infinity();
  float d = glm::distance(to_vec(ag.npos), to_vec(&ag.cornerVerts[0]));
  for (int i = 1; i < ag.ncorners; ++i) d += glm::distance(to_vec(&ag.cornerVerts[(i - 1) * 3]), to_vec(&ag.cornerVerts[i * 3]));
  return d;
}

// The bits of the three coordinates (std::hash<float> hashes bytes through a library call); -0 hashes as 0,
// which compares equal to it.
struct PointHash {
  std::size_t operator()(const Vec3& p) const {
    std::uint64_t h = 0;
    for (int i = 0; i < 3; ++i) h = (h ^ (p[i] == 0 ? 0u : std::bit_cast<std::uint32_t>(p[i]))) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h ^ (h >> 32));
  }
};

void zero_velocity(dtCrowdAgent& ag) {
  for (float* v : {ag.vel, ag.dvel, ag.nvel}) v[0] = v[1] = v[2] = 0;
}

}  // namespace

// What a worker hands back: the mesh baked from a copy of the geometry, and what went wrong.
struct BakeResult {
  BakedNavMesh baked;
  std::string error;
  NavGeometry geometry;  // what a fresh bake was made from, for the engine's memory; empty for a copy
};

struct NavWorld::Impl {
  NavBakeSettings settings;
  // A bake begun by start_bake: the settings it uses, and the worker that owns its copy of the geometry.
  // An empty scene has nothing to bake (no worker).
  bool baking = false;
  NavBakeSettings baking_settings;
  std::future<BakeResult> baked;
  float floor_offset = 0;
  NavMeshPtr mesh;
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
  // The crowd's own query has too few nodes for long paths.
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> paths;
  std::vector<NavAgent*> agents;  // joined, in joining order
  std::vector<NavDoorway*> doorways;
  std::unordered_map<const NavDoorway*, std::vector<dtPolyRef>> doorway_polys;  // as last baked
  dtQueryFilter filters[2];  // by crowd filter type
  // By crowd filter type, both as the doors last changed: the connected regions, and the region of the nearest
  // polygon of each point `NavWorld::reaches` was asked about (route points, which never move; 0: none).
  NavRegions regions[2];
  std::unordered_map<Vec3, int, PointHash> goals[2];
  // The last list of points `reaches` was asked about and the region of each, as `goals` holds them: every enemy
  // asks about the same route points, draw after draw, and comparing the list costs less than a lookup a point.
  std::vector<Vec3> asked[2];
  std::vector<int> asked_regions[2];
  // The same for the places `reaches` was asked from (-1: no polygon near): an enemy that waits where it
  // stands asks again from the very same place every frame.
  std::unordered_map<Vec3, int, PointHash> starts[2];

  Impl() {
    filters[kKeepsToOpenDoors].setExcludeFlags(kClosedDoorFlag);
    filters[kPassesClosedDoors].setExcludeFlags(0);
  }
  const dtQueryFilter& filter(bool passes_closed_doors) const {
    return filters[passes_closed_doors ? kPassesClosedDoors : kKeepsToOpenDoors];
  }

  dtCrowdAgentParams params_for(const NavAgent& a) const {
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof p);  // no defaults
    p.radius = a.radius();
    p.height = settings.agent_height;
    p.maxAcceleration = a.acceleration();
    p.maxSpeed = a.speed();
    p.collisionQueryRange = a.radius() * 8;
    p.pathOptimizationRange = a.radius() * 30;
    // No separation steering: it pushes agents metres apart even at their goals.
    // Avoidance steers round others and collision resolution keeps them from overlapping.
    p.updateFlags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE;
    p.queryFilterType = a.passes_closed_doors() ? kPassesClosedDoors : kKeepsToOpenDoors;
    return p;
  }

  // The nearest mesh point to p, searching ever wider but never as far up or
  // down as another storey.
  bool nearest(Vec3 p, const dtQueryFilter& filter, dtPolyRef& ref, Vec3& out) const {
    const dtNavMeshQuery* query = crowd->getNavMeshQuery();
    for (float reach : kSnapReach) {
      const float extents[3] = {reach, settings.agent_height, reach};
      float found[3];
      if (dtStatusSucceed(query->findNearestPoly(&p.x, extents, &filter, &ref, found)) && ref) {
        out = to_vec(found);
        return true;
      }
    }
    return false;
  }

  Vec3 feet(const float* mesh_point) const { return to_vec(mesh_point) - Vec3(0, floor_offset, 0); }

  void put_in_crowd(NavAgent& a, Log& log) {
    dtPolyRef ref = 0;
    Vec3 start;
    const Vec3 at = a.transform().position();
    if (!nearest(at + Vec3(0, floor_offset, 0), filter(a.passes_closed_doors()), ref, start)) {
      log.write("NavAgent on '" + a.object().name() + "': no navigation mesh near its position; it stands still");
      return;
    }
    const dtCrowdAgentParams p = params_for(a);
    a.crowd_index_ = crowd->addAgent(&start.x, &p);
    if (a.crowd_index_ < 0) {
      log.write("NavAgent on '" + a.object().name() + "': the crowd is full (" + std::to_string(kMaxAgents) + " agents)");
      return;
    }
    a.velocity_ = Vec3(0);
    a.placed_ = feet(&start.x);
    a.transform().set_position(a.placed_);
    a.target_pending_ = a.has_destination_;
  }

  void take_out_of_crowd(NavAgent& a) {
    if (crowd && a.crowd_index_ >= 0) crowd->removeAgent(a.crowd_index_);
    a.crowd_index_ = -1;
    a.velocity_ = Vec3(0);
  }

  void stop_at_goal(NavAgent& a, dtCrowdAgent& ag) {
    crowd->resetMoveTarget(a.crowd_index_);
    zero_velocity(ag);
    a.arrived_ = true;
  }

  void hand_over_destination(NavAgent& a) {
    a.target_pending_ = false;
    dtPolyRef ref = 0;
    Vec3 goal;
    if (!nearest(a.destination_, filter(a.passes_closed_doors()), ref, goal)) return;
    dtCrowdAgent& ag = *crowd->getEditableAgent(a.crowd_index_);
    if (a.stopping_distance_ > 0 && glm::distance(to_vec(ag.npos), goal) <= a.stopping_distance_) {
      stop_at_goal(a, ag);
      return;
    }
    a.arrived_ = false;
    crowd->requestMoveTarget(a.crowd_index_, ref, &goal.x);
  }

  // Corners lie on the mesh's edge, the baked radius from walls: a wider body following them catches on
  // every corner it turns. Each turn moves a little out, away from what it turns round.
  void ease_turns(std::vector<float>& corners, const std::vector<dtPolyRef>& refs, int count,
                  const dtQueryFilter& filter) const {
    for (int i = 1; i + 1 < count; ++i) {
      const Vec3 c = to_vec(&corners[i * 3]);
      Vec3 back = to_vec(&corners[(i - 1) * 3]) - c, ahead = to_vec(&corners[(i + 1) * 3]) - c;
      back.y = ahead.y = 0;
      if (glm::length(back) < 1e-3f || glm::length(ahead) < 1e-3f) continue;
      Vec3 inward = glm::normalize(back) + glm::normalize(ahead);
      if (glm::length(inward) < kStraightTurn) continue;
      const Vec3 wanted = c - glm::normalize(inward) * kTurnEase;
      float moved[3];
      dtPolyRef visited[16];
      int visited_count = 0;
      if (dtStatusFailed(paths->moveAlongSurface(refs[i], &c.x, &wanted.x, &filter, moved, visited, &visited_count, 16)) ||
          visited_count == 0)
        continue;
      float height = c.y;
      if (dtStatusSucceed(paths->getPolyHeight(visited[visited_count - 1], moved, &height))) moved[1] = height;
      std::copy(moved, moved + 3, &corners[i * 3]);
    }
  }

  // The doorway polygons: those of the doorway area within each doorway's passage.
  void find_doorway_polys() {
    doorway_polys.clear();
    const dtNavMeshQuery* query = crowd->getNavMeshQuery();
    for (const NavDoorway* d : doorways) {
      const NavBounds b = NavGeometry::bounds(d->transform().world_matrix(), d->passage_center, d->passage_size);
      const Vec3 centre = (b.lo + b.hi) * 0.5f, half = (b.hi - b.lo) * 0.5f;
      dtPolyRef found[kMaxDoorwayPolys];
      int count = 0;
      query->queryPolygons(&centre.x, &half.x, &filters[kPassesClosedDoors], found, &count, kMaxDoorwayPolys);
      std::vector<dtPolyRef>& mine = doorway_polys[d];
      unsigned char area = 0;
      for (int i = 0; i < count; ++i)
        if (dtStatusSucceed(mesh->getPolyArea(found[i], &area)) && area == kDoorwayArea) mine.push_back(found[i]);
    }
  }

  // A polygon two doorways share is closed while either door is.
  void refresh_doorway_flags() {
    for (NavRegions& r : regions) r.forget();
    for (auto& g : goals) g.clear();
    for (auto& a : asked) a.clear();
    for (auto& s : starts) s.clear();
    for (const auto& [d, polys] : doorway_polys)
      for (dtPolyRef p : polys) mesh->setPolyFlags(p, kWalkableFlag);
    for (const auto& [d, polys] : doorway_polys)
      if (d->closed())
        for (dtPolyRef p : polys) mesh->setPolyFlags(p, kWalkableFlag | kClosedDoorFlag);
  }

  bool stalled(const NavAgent& a) const {
    const dtCrowdAgent& ag = *crowd->getAgent(a.crowd_index_);
    return !a.arrived_ && a.giving_way_ <= 0 && ag.targetState == DT_CROWDAGENT_TARGET_VALID && a.speed() > 0 &&
           std::hypot(ag.vel[0], ag.vel[2]) < kStalledSpeed * a.speed() && remaining_distance(ag) > a.stopping_distance_ + 0.5f;
  }

  // Steps aside from `other`, back along the way it came, and holds there for a while.
  void give_way(NavAgent& a, const NavAgent& other) {
    dtCrowdAgent& ag = *crowd->getEditableAgent(a.crowd_index_);
    const dtCrowdAgent& them = *crowd->getAgent(other.crowd_index_);
    Vec3 away(ag.npos[0] - them.npos[0], 0, ag.npos[2] - them.npos[2]);
    if (glm::length(away) < 1e-3f) return;
    // Back and to one side, out of the other's way.
    away = glm::normalize(away);
    const Vec3 from = to_vec(ag.npos);
    const Vec3 wanted = from + (away + Vec3(-away.z, 0, away.x) * kGiveWaySideways) * kGiveWayDistance;
    float aside[3];
    dtPolyRef visited[16];
    int visited_count = 0;
    if (dtStatusFailed(paths->moveAlongSurface(ag.corridor.getFirstPoly(), &from.x, &wanted.x, &filter(a.passes_closed_doors()),
                                               aside, visited, &visited_count, 16)) ||
        visited_count == 0)
      return;
    crowd->requestMoveTarget(a.crowd_index_, visited[visited_count - 1], aside);
    a.giving_way_ = kGiveWayTime;
    a.target_pending_ = a.has_destination_;  // walks on to its own destination afterwards
  }

  // Agents jammed against each other: the later of each pair gives way to the earlier.
  void unjam(float dt) {
    std::vector<NavAgent*> by_index(static_cast<std::size_t>(kMaxAgents), nullptr);
    for (NavAgent* a : agents)
      if (a->crowd_index_ >= 0) by_index[static_cast<std::size_t>(a->crowd_index_)] = a;
    for (std::size_t k = 0; k < agents.size(); ++k) {
      NavAgent& a = *agents[k];
      if (a.crowd_index_ < 0) continue;
      if (a.giving_way_ > 0) {
        a.giving_way_ = std::max(a.giving_way_ - dt, 0.0f);
        continue;
      }
      const NavAgent* jammed_with = nullptr;
      if (stalled(a)) {
        const dtCrowdAgent& ag = *crowd->getAgent(a.crowd_index_);
        for (int i = 0; i < ag.nneis && !jammed_with; ++i) {
          const NavAgent* b = by_index[static_cast<std::size_t>(ag.neis[i].idx)];
          if (b && b->giving_way_ <= 0 && stalled(*b) &&
              glm::distance(to_vec(ag.npos), to_vec(crowd->getAgent(b->crowd_index_)->npos)) < a.radius() + b->radius() + kFaceToFace)
            jammed_with = b;
        }
      }
      a.jammed_for_ = jammed_with ? a.jammed_for_ + dt : 0;
      const bool later = jammed_with && std::find(agents.begin(), agents.begin() + static_cast<std::ptrdiff_t>(k), jammed_with) !=
                                            agents.begin() + static_cast<std::ptrdiff_t>(k);
      if (later && a.jammed_for_ > kJamTime) {
        a.jammed_for_ = 0;
        give_way(a, *jammed_with);
      }
    }
  }

  void follow(NavAgent& a) {
    dtCrowdAgent& ag = *crowd->getEditableAgent(a.crowd_index_);
    if (!a.arrived_ && a.stopping_distance_ > 0 && ag.targetState == DT_CROWDAGENT_TARGET_VALID &&
        remaining_distance(ag) <= a.stopping_distance_)
      stop_at_goal(a, ag);
    a.velocity_ = to_vec(ag.vel);
    a.placed_ = feet(ag.npos);
    Transform& t = a.transform();
    t.set_position(a.placed_);
    if (std::hypot(ag.vel[0], ag.vel[2]) > kFacingSpeed)
      t.set_rotation(quat_from_euler({0, glm::degrees(std::atan2(ag.vel[0], ag.vel[2])), 0}));
  }
};

NavWorld::NavWorld(Scene& scene) : scene_(scene), impl_(std::make_unique<Impl>()) {}

NavWorld::~NavWorld() {
  for (NavAgent* a : impl_->agents) {
    a->world_ = nullptr;
    a->crowd_index_ = -1;
  }
}

void NavWorld::bake() {
  start_bake();
  finish_bake();
}

void NavWorld::start_bake() {
  Impl& m = *impl_;
  finish_bake();  // one bake at a time
  m.baking = true;
  m.baking_settings = scene_settings(scene_, scene_.engine().log());
  NavGeometry geometry = static_geometry(scene_, m.doorways);
  if (geometry.triangle_count() == 0) return;
  if (std::optional<BakedNavMesh> recalled = scene_.engine().nav_bakes().recall(geometry, m.baking_settings)) {
    std::promise<BakeResult> copy;
    copy.set_value(BakeResult{std::move(*recalled), {}, {}});
    m.baked = copy.get_future();
    return;
  }
  m.baked = std::async(std::launch::async, [geometry = std::move(geometry), settings = m.baking_settings]() mutable {
    BakeResult r;
    r.baked = bake_nav_mesh(geometry, settings, r.error);
    r.geometry = std::move(geometry);
    return r;
  });
}

void NavWorld::wait_for_bake(std::chrono::milliseconds longest) {
  if (impl_->baking && impl_->baked.valid()) impl_->baked.wait_for(longest);
}

void NavWorld::finish_bake() {
  Impl& m = *impl_;
  if (!m.baking) return;
  m.baking = false;
  BakeResult result = m.baked.valid() ? m.baked.get() : BakeResult{};
  Log& log = scene_.engine().log();
  for (NavAgent* a : m.agents) m.take_out_of_crowd(*a);
  m.crowd.reset();
  m.paths.reset();
  m.mesh.reset();
  m.settings = m.baking_settings;
  m.doorway_polys.clear();
  if (!result.error.empty()) log.write(scene_.name() + ": " + result.error);
  if (!result.baked.mesh) return;
  if (result.geometry.triangle_count() > 0) scene_.engine().nav_bakes().keep(std::move(result.geometry), m.settings, result.baked);
  m.mesh = std::move(result.baked.mesh);
  m.floor_offset = result.baked.floor_offset;

  float widest = m.settings.agent_radius;
  for (const NavAgent* a : m.agents) widest = std::max(widest, a->radius());
  m.crowd.reset(dtAllocCrowd());
  if (!m.crowd || !m.crowd->init(kMaxAgents, widest, m.mesh.get())) {
    log.write(scene_.name() + ": navigation crowd could not be set up");
    m.crowd.reset();
    return;
  }
  // Five sample directions instead of the crowd's seven save a sixth of a
  // thirty-agent frame. Fewer refinement levels than five are cheaper still but
  // leave agents stalled short of goals by walls and facing each other in corridors.
  dtObstacleAvoidanceParams avoidance = *m.crowd->getObstacleAvoidanceParams(0);
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = kAvoidanceDepth;
  m.crowd->setObstacleAvoidanceParams(0, &avoidance);
  for (unsigned char type : {kKeepsToOpenDoors, kPassesClosedDoors}) *m.crowd->getEditableFilter(type) = m.filters[type];
  m.paths.reset(dtAllocNavMeshQuery());
  if (!m.paths || dtStatusFailed(m.paths->init(m.mesh.get(), kPathNodes))) m.paths.reset();
  m.find_doorway_polys();
  m.refresh_doorway_flags();
  for (NavAgent* a : m.agents) m.put_in_crowd(*a, log);
}

void NavWorld::update(float dt) {
  Impl& m = *impl_;
  if (dt <= 0 || !m.crowd) return;
  for (NavAgent* a : m.agents) {
    if (a->crowd_index_ < 0) continue;
    if (glm::distance(a->transform().position(), a->placed_) > kTeleportDistance) {
      m.take_out_of_crowd(*a);
      m.put_in_crowd(*a, scene_.engine().log());
      if (a->crowd_index_ < 0) continue;
    }
    if (a->target_pending_ && a->giving_way_ <= 0) m.hand_over_destination(*a);
  }
  m.crowd->update(dt, nullptr);
  for (NavAgent* a : m.agents)
    if (a->crowd_index_ >= 0) m.follow(*a);
  m.unjam(dt);
}

NavPath NavWorld::find_path(Vec3 from, Vec3 to, bool through_closed_doors) const {
  const Impl& m = *impl_;
  NavPath out;
  if (!m.crowd || !m.paths) return out;
  const Vec3 lift(0, m.floor_offset, 0);
  dtPolyRef start_ref = 0, end_ref = 0;
  Vec3 start, end;
  const dtQueryFilter* filter = &m.filter(through_closed_doors);
  if (!m.nearest(from + lift, *filter, start_ref, start) || !m.nearest(to + lift, *filter, end_ref, end)) return out;
  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int poly_count = 0;
  const dtStatus status =
      m.paths->findPath(start_ref, end_ref, &start.x, &end.x, filter, polys.data(), &poly_count, kMaxPathPolys);
  if (dtStatusFailed(status) || poly_count == 0) return out;
  // A partial path ends at the polygon nearest the goal; its corner must be there, not at the goal.
  Vec3 last = end;
  if (polys[poly_count - 1] != end_ref) m.paths->closestPointOnPoly(polys[poly_count - 1], &end.x, &last.x, nullptr);
  std::vector<float> corners(kMaxPathCorners * 3);
  std::vector<dtPolyRef> corner_polys(kMaxPathCorners);
  int corner_count = 0;
  if (dtStatusFailed(m.paths->findStraightPath(&start.x, &last.x, polys.data(), poly_count, corners.data(), nullptr,
                                               corner_polys.data(), &corner_count, kMaxPathCorners)))
    return out;
  m.ease_turns(corners, corner_polys, corner_count, *filter);
  for (int i = 0; i < corner_count; ++i) out.corners.push_back(m.feet(&corners[i * 3]));
  out.complete = polys[poly_count - 1] == end_ref && !dtStatusDetail(status, DT_PARTIAL_RESULT);
  return out;
}

std::vector<std::uint8_t> NavWorld::reaches(Vec3 from, const std::vector<Vec3>& to, bool through_closed_doors) const {
  Impl& m = *impl_;
  std::vector<std::uint8_t> out(to.size(), 0);
  if (!m.crowd || !m.paths) return out;
  const Vec3 lift(0, m.floor_offset, 0);
  const dtQueryFilter& filter = m.filter(through_closed_doors);
  const unsigned char type = through_closed_doors ? kPassesClosedDoors : kKeepsToOpenDoors;
  NavRegions& regions = m.regions[type];
  if (m.starts[type].size() > kMaxKeptGoals) m.starts[type].clear();
  auto [start_region, fresh_start] = m.starts[type].try_emplace(from, -1);
  if (fresh_start) {
    dtPolyRef start_ref = 0;
    Vec3 start;
    if (m.nearest(from + lift, filter, start_ref, start)) start_region->second = regions.region(*m.mesh, filter, start_ref);
  }
  if (start_region->second < 0) return out;
  const int mine = start_region->second;
  // A search over more polygons than a path may hold could stop short of a goal it would reach.
  if (regions.size(mine) > kMaxPathPolys) {
    for (std::size_t i = 0; i < to.size(); ++i) out[i] = find_path(from, to[i], through_closed_doors).complete;
    return out;
  }
  std::vector<int>& goal_regions = m.asked_regions[type];
  // The same list to the bit (a list equal only in value, 0 against -0, is looked up again, to the same regions).
  const std::vector<Vec3>& asked = m.asked[type];
  if (to.size() != asked.size() || (!to.empty() && std::memcmp(to.data(), asked.data(), to.size() * sizeof(Vec3)) != 0)) {
    if (m.goals[type].size() > kMaxKeptGoals) m.goals[type].clear();
    goal_regions.clear();
    for (const Vec3& point : to) {
      auto [goal, fresh] = m.goals[type].try_emplace(point, 0);
      dtPolyRef end_ref = 0;
      Vec3 end;
      if (fresh && m.nearest(point + lift, filter, end_ref, end)) goal->second = regions.region(*m.mesh, filter, end_ref);
      goal_regions.push_back(goal->second);
    }
    m.asked[type] = to;
  }
  for (std::size_t i = 0; i < to.size(); ++i) out[i] = goal_regions[i] != 0 && goal_regions[i] == mine;
  return out;
}

void NavWorld::join(NavAgent& agent) {
  agent.world_ = this;
  impl_->agents.push_back(&agent);
  if (impl_->crowd) impl_->put_in_crowd(agent, scene_.engine().log());
}

void NavWorld::leave(NavAgent& agent) {
  impl_->take_out_of_crowd(agent);
  std::erase(impl_->agents, &agent);
  agent.world_ = nullptr;
}

void NavWorld::agent_changed(NavAgent& agent) {
  Impl& m = *impl_;
  if (!m.crowd || agent.crowd_index_ < 0) return;
  const dtCrowdAgentParams p = m.params_for(agent);
  m.crowd->updateAgentParameters(agent.crowd_index_, &p);
  if (agent.speed() == 0) {
    // The crowd would brake over half a metre; standing still means now.
    zero_velocity(*m.crowd->getEditableAgent(agent.crowd_index_));
    agent.velocity_ = Vec3(0);
  }
}

void NavWorld::join(NavDoorway& doorway) {
  doorway.world_ = this;
  impl_->doorways.push_back(&doorway);
}

void NavWorld::leave(NavDoorway& doorway) {
  Impl& m = *impl_;
  if (auto it = m.doorway_polys.find(&doorway); it != m.doorway_polys.end()) {
    for (dtPolyRef p : it->second) m.mesh->setPolyFlags(p, kWalkableFlag);
    m.doorway_polys.erase(it);
    m.refresh_doorway_flags();
  }
  std::erase(m.doorways, &doorway);
  doorway.world_ = nullptr;
}

void NavWorld::doorway_changed(NavDoorway&) {
  if (impl_->mesh) impl_->refresh_doorway_flags();
}

}  // namespace platform
