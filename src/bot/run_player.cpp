#include "bot/run_player.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "bot/fingers.h"
#include "bot/threat_watcher.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/input/input.h"
#include "platform/nav/nav_world.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_layout.h"
#include "platform/ui/ui_system.h"

namespace bot {

using platform::Vec2;
using platform::Vec3;

namespace {

// A target is walked to until this much inside its reach, then tapped.
constexpr float kInsideReach = 0.8f;
// Taps on one target before it is left alone for a while, and how long.
constexpr int kTapsPerTarget = 4;
constexpr double kGiveUpFor = 60;
// Aiming at one point longer than this means it cannot be tapped from here.
constexpr double kLongestAim = 3;
// Seconds between taps, so that each has taken effect before the next.
constexpr double kTapPause = 0.5;
// A door is left this long to swing after a tap, and given up after the second.
constexpr double kDoorSwing = 1.2;
constexpr double kDoorPatience = 5;
// A flight ends after this long without danger; the refuge is chosen again this often.
constexpr double kCalm = 3;
constexpr double kRechooseRefuge = 1.0;
// A door walked through is shut from this far past its middle (inside its zone), unless an
// enemy is this near: then running on matters more.
constexpr float kShutFrom = 0.55f;
constexpr float kShutTo = 1.4f;
constexpr float kShutLateral = 0.9f;
constexpr float kShutEnemyNear = 4;
constexpr double kShutPatience = 3;
// A closed door is not opened while an enemy beyond it stands this near, for at most this long.
constexpr float kDoorEnemyNear = 10;
constexpr double kDoorWaitLongest = 30;
// The way this far ahead is looked over for enemies' eyes this often; while it lies in view and the
// bot stands out of it, the bot waits, for at most this long at a time.
constexpr float kLookAhead = 20;
constexpr double kLookAheadEvery = 0.4;
constexpr double kLongestHold = 30;
// The visionjack is used while the bot waits out of sight with no enemy this near, at most this often
// (seconds): while it shows the enemies' views no tap can be aimed.
constexpr float kJackCalm = 8;
constexpr double kJackEvery = 40;
// After this long (seconds) with the exit open, the bot stops waiting for a race that no enemy could win wherever it
// went next: it races once none could on the way it walks now.
constexpr double kRacePatience = 300;
// The room to wait in for a race to the exit is reached this near its spot.
constexpr float kStagingNear = 0.6f;
// The camera this far from the player's eyes is riding an enemy (a visionjack use).
constexpr float kCameraAway = 1.0f;

bool camera_on_player(platform::Scene& scene, const Body& body) {
  platform::Camera* cam = platform::Camera::main(scene);
  if (!cam) return false;
  const Vec3 p = cam->object().transform().position();
  return glm::length(Vec2(p.x - body.feet.x, p.z - body.feet.z)) < kCameraAway;
}

// The leaf's middle along its width, from the hinge.
constexpr float kLeafMiddle = 0.45f;

// The nearest enemy, on the ground, of those whose feet are on the storey of `floor`; far away when none is.
float nearest_enemy(platform::Scene& scene, Vec3 at, float floor) {
  float nearest = 1e9f;
  for (platform::Object* e : scene.find_all_with_tag("Enemy")) {
    const Vec3 p = e->transform().position();
    if (std::abs(p.y - floor) < 2) nearest = std::min(nearest, glm::length(Vec2(p.x - at.x, p.z - at.z)));
  }
  return nearest;
}

bool is_or_under(platform::Object* o, std::uint64_t serial) {
  for (; o; o = o->parent())
    if (o->serial() == serial) return true;
  return false;
}

}  // namespace

void RunPlayer::play(platform::Engine& engine, platform::Input& in, Fingers& fingers) {
  Body body;
  if (!Body::read(engine.scene(), body)) return;
  fingers.feel(body.yaw);
  const double now = engine.time().time;  // scaled: a paused run pauses the bot's plans too
  auto threat = ThreatWatcher::assess(engine.scene(), body.feet);
  // A race begun goes on unless an enemy comes to threaten it and the race is then lost.
  if (target_ && target_->kind == Target::Kind::Exit) {
    if (now >= next_race_ && (!racing_ || threat)) {
      next_race_ = now + kLookAheadEvery;
      platform::Scene& scene = engine.scene();
      if (exit_since_ < 0) exit_since_ = now;
      racing_ = ThreatWatcher::outruns(scene, ThreatWatcher::enemies(scene),
                                       scene.nav().find_path(body.feet, target_->at).corners,
                                       now - exit_since_ < kRacePatience);
    }
  } else {
    racing_ = false;
  }
  // A race won is no time to run or hide: nobody can come between the player and the exit.
  if (racing_) {
    threat.reset();
    fleeing_ = false;
  }
  if (threat) {
    if (!fleeing_) {
      fleeing_ = true;
      refuge_.reset();
    }
    safe_since_ = -1;
  } else if (fleeing_ && safe_since_ < 0) {
    safe_since_ = now;
  }
  if (fleeing_ && safe_since_ >= 0 && now - safe_since_ > kCalm) {
    fleeing_ = false;
    follower_.forget();
  }
  if (door_) {
    open_door(engine, in, fingers, body, now);
    return;
  }
  if (!racing_ && close_behind(engine, in, fingers, body, now)) return;
  if (fleeing_) {
    if (threat && (!refuge_ || now - refuge_chosen_at_ > kRechooseRefuge)) {
      refuge_ = ThreatWatcher::refuge(engine.scene(), body.feet, threat->enemy, refuge_);
      refuge_chosen_at_ = now;
    }
    flee(engine, in, fingers, body, now);
    return;
  }
  pursue(engine, in, fingers, body, now);
}

void RunPlayer::flee(platform::Engine& engine, platform::Input& in, Fingers& fingers, const Body& body, double now) {
  if (!refuge_) {
    PathFollower::stand(in, fingers);
    return;
  }
  const Step step = follower_.walk(engine.scene(), in, fingers, body, *refuge_, 0.6f, now);
  if (step.door) {
    door_ = step.door;
    door_since_ = now;
    return;
  }
}

void RunPlayer::jack(platform::Engine& engine, platform::Input& in, Fingers& fingers, const Body& body, double now) {
  if (now < next_jack_ || now < next_tap_ || Planner::skill_uses(engine.scene()) < 1 ||
      nearest_enemy(engine.scene(), body.feet, body.feet.y) < kJackCalm)
    return;
  for (const auto& n : platform::CanvasLayout::build(engine.scene(), in.screen_size()))
    if (n.object->name() == "bt_skill" && n.interactable && n.alpha > 0.5f) {
      fingers.tap(in, n.rect.center());
      next_jack_ = now + kJackEvery;
      next_tap_ = now + kTapPause;
    }
}

void RunPlayer::pursue(platform::Engine& engine, platform::Input& in, Fingers& fingers, const Body& body, double now) {
  platform::Scene& scene = engine.scene();
  if (target_) target_ = Planner::refresh(scene, *target_);
  if (!target_) {
    target_ = planner_.choose(scene, body.feet, now);
    taps_on_target_ = 0;
    aiming_since_ = -1;
    if (!target_) {
      PathFollower::stand(in, fingers);
      return;
    }
  }
  const Target t = *target_;
  if (now >= next_look_ahead_) {
    next_look_ahead_ = now + kLookAheadEvery;
    const std::vector<EnemyWay> enemies = ThreatWatcher::enemies(scene);
    staging_ = t.kind == Target::Kind::Exit && !racing_ ? ThreatWatcher::hideout(scene, enemies, t.at) : std::nullopt;
    const platform::NavPath way = scene.nav().find_path(body.feet, staging_ ? *staging_ : t.at);
    way_watched_ = !racing_ && ThreatWatcher::exposed_metres(scene, way.corners, enemies, kLookAhead) > 0;
    // Waiting where an enemy will soon see the bot is worse than going: it waits in cover instead, if any.
    cover_.reset();
    if (way_watched_ && !ThreatWatcher::safe_to_stay(scene, enemies, body.feet)) {
      cover_ = ThreatWatcher::cover(scene, body.feet, enemies);
      way_watched_ = cover_.has_value();
    }
  }
  if (way_watched_) {
    if (holding_since_ < 0) holding_since_ = now;
    if (now - holding_since_ < kLongestHold) {
      if (cover_) {
        const Step step = follower_.walk(scene, in, fingers, body, *cover_, 0.4f, now);
        if (step.door) {
          door_ = step.door;
          door_since_ = now;
        }
        if (!step.arrived) return;
      }
      PathFollower::stand(in, fingers);
      jack(engine, in, fingers, body, now);
      return;
    }
    // Waited long enough for this one: another target may lie out of view.
    planner_.give_up(t, now + kGiveUpFor / 4);
    target_.reset();
    holding_since_ = -1;
    return;
  }
  holding_since_ = -1;
  if (staging_) {
    // Waiting for the race in the shut room nearest the exit.
    const Step step = follower_.walk(scene, in, fingers, body, *staging_, kStagingNear, now);
    if (step.door) {
      door_ = step.door;
      door_since_ = now;
    } else if (step.arrived) {
      PathFollower::stand(in, fingers);
      jack(engine, in, fingers, body, now);
    }
    return;
  }
  const Step step = follower_.walk(scene, in, fingers, body, t.at, t.reach - kInsideReach, now);
  if (step.door) {
    door_ = step.door;
    door_since_ = now;
    return;
  }
  if (step.no_way || step.stuck) {
    planner_.give_up(t, now + kGiveUpFor);
    target_.reset();
    return;
  }
  if (!step.arrived) {
    aiming_since_ = -1;
    return;
  }
  if (aiming_since_ < 0) aiming_since_ = now;
  if (tap_at(engine, in, fingers, body, t.aim, t.serial)) ++taps_on_target_;
  if (taps_on_target_ >= kTapsPerTarget || now - aiming_since_ > kLongestAim) {
    planner_.give_up(t, now + kGiveUpFor);
    target_.reset();
  }
}

bool RunPlayer::tap_at(platform::Engine& engine, platform::Input& in, Fingers& fingers, const Body& body, Vec3 point,
                       std::uint64_t serial) {
  platform::Scene& scene = engine.scene();
  platform::Camera* cam = platform::Camera::main(scene);
  if (!cam) return false;
  const Vec3 eye = cam->object().transform().position();
  const float ground = glm::length(Vec2(point.x - eye.x, point.z - eye.z));
  const float pitch = std::clamp(glm::degrees(std::atan2(eye.y - point.y, ground)), -55.0f, 55.0f);
  const bool facing = PathFollower::face(in, fingers, body, yaw_towards(eye, point), pitch, engine.time().delta_time);
  fingers.stick(in, {0, 0});
  if (!facing || fingers.tapping() || !camera_on_player(scene, body)) return false;
  const double now = engine.time().time;
  if (now < next_tap_) return false;
  const Vec3 screen = cam->world_to_screen_point(point, in.screen_size());
  const Vec2 at(screen.x, screen.y);
  // Tapped only where the finger would land on it: nothing in between.
  if (screen.z <= 0 || !is_or_under(platform::UiSystem::object_at(scene, at, in.screen_size()), serial)) return false;
  fingers.tap(in, at);
  next_tap_ = now + kTapPause;
  return true;
}

void RunPlayer::open_door(platform::Engine& engine, platform::Input& in, Fingers& fingers, const Body& body,
                          double now) {
  platform::Scene& scene = engine.scene();
  const platform::Object* leaf = nullptr;
  for (const auto& o : scene.objects())
    if (o->serial() == door_->leaf && !o->destroyed()) leaf = o.get();
  if (!leaf || !PathFollower::closed(*leaf) || now - door_since_ > kDoorPatience) {
    if (leaf && leaf->parent() && !PathFollower::closed(*leaf)) {
      const platform::Transform& group = leaf->parent()->transform();
      Passage p;
      p.leaf = leaf->serial();
      p.middle = Vec3(group.world_matrix() * platform::Vec4(kLeafMiddle, 0, 0, 1));
      p.across = group.rotation() * Vec3(0, 0, 1);
      p.along = group.rotation() * Vec3(1, 0, 0);
      p.from_side = glm::dot(body.feet - p.middle, p.across) < 0 ? -1.0f : 1.0f;
      passage_ = p;
    }
    door_.reset();
    door_waited_since_ = -1;
    follower_.forget();
    return;
  }
  // An enemy just beyond the door would see the bot the moment it opens: wait for it to go.
  if (!fleeing_ && !racing_ && nearest_enemy(engine.scene(), door_->point, body.feet.y) < kDoorEnemyNear) {
    if (door_waited_since_ < 0) door_waited_since_ = now;
    if (now - door_waited_since_ < kDoorWaitLongest) {
      PathFollower::stand(in, fingers);
      door_since_ = now;
      return;
    }
  }
  if (tap_at(engine, in, fingers, body, door_->point, door_->leaf)) next_tap_ = now + kDoorSwing;
}

bool RunPlayer::close_behind(platform::Engine& engine, platform::Input& in, Fingers& fingers, const Body& body,
                             double now) {
  if (!passage_) return false;
  platform::Scene& scene = engine.scene();
  const platform::Object* leaf = nullptr;
  for (const auto& o : scene.objects())
    if (o->serial() == passage_->leaf && !o->destroyed()) leaf = o.get();
  const float across = glm::dot(body.feet - passage_->middle, passage_->across);
  const float along = glm::dot(body.feet - passage_->middle, passage_->along);
  const bool crossed = across * passage_->from_side < 0;
  const bool busy = passage_->closing_since >= 0;
  // Gone (broken or shut), walked back, or walked on out of the door's zone: nothing to shut.
  const bool done = !leaf || PathFollower::closed(*leaf) || (!crossed && std::abs(across) > 2.5f) ||
                    (crossed && (std::abs(across) > kShutTo || std::abs(along) > kShutLateral)) ||
                    (busy && now - passage_->closing_since > kShutPatience) ||
                    nearest_enemy(scene, body.feet, body.feet.y) < kShutEnemyNear;
  if (done) {
    if (busy) follower_.forget();
    passage_.reset();
    return false;
  }
  if (!crossed || std::abs(across) < kShutFrom) return false;
  if (!busy) passage_->closing_since = now;
  const Vec3 aim = Vec3(leaf->transform().world_matrix() * platform::Vec4(kLeafMiddle, 1.05f, 0, 1));
  if (tap_at(engine, in, fingers, body, aim, passage_->leaf)) next_tap_ = now + kDoorSwing;
  return true;
}

}  // namespace bot
