// Stand-in until the Recast/Detour world lands: agents do not move.
#include "platform/nav/nav_world.h"

#include "platform/nav/nav_agent.h"

namespace platform {

struct NavWorld::Impl {};

NavWorld::NavWorld(Scene& scene) : scene_(scene), impl_(std::make_unique<Impl>()) {}
NavWorld::~NavWorld() = default;
void NavWorld::bake() {}
void NavWorld::update(float) {}

NavAgent::~NavAgent() = default;
void NavAgent::set_destination(Vec3 t) {
  destination_ = t;
  has_destination_ = true;
}
void NavAgent::set_speed(float s) { speed_ = s; }
void NavAgent::set_acceleration(float a) { acceleration_ = a; }
void NavAgent::set_stopping_distance(float d) { stopping_distance_ = d; }
void NavAgent::set_radius(float r) { radius_ = r; }
void NavAgent::on_attached() {}
void NavAgent::on_activity_changed() {}
void NavAgent::on_detached() {}

}  // namespace platform
