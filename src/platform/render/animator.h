#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/render/pose.h"

namespace platform {

/// Boolean parameters that drive a procedural animation of the object
/// (a door's swing, an enemy's attack pose and walk). It runs every frame in
/// headless runs too, since a door's swing moves its collider.
///
/// Controllers: "door" swings the object's own yaw to -90 ("DoorLeftOpen")
/// or +90 ("DoorRightOpen") and back; "figure" walks the figure's legs and
/// arms at its NavAgent's speed and lunges with raised arms on "attack".
class Animator : public Behaviour {
 public:
  /// Degrees a door turns per second: a full swing takes 0.6 s.
  static constexpr float kDoorSwingSpeed = 150;

  std::string controller;  ///< "door", "figure" or empty (parameters only).

  void set_bool(std::string_view name, bool value) {
    auto it = params_.find(name);
    if (it == params_.end()) params_.emplace(std::string(name), value);
    else it->second = value;
  }
  bool get_bool(std::string_view name) const {
    auto it = params_.find(name);
    return it != params_.end() && it->second;
  }
  /// The figure's current pose, read by the renderer.
  const Pose& pose() const { return pose_; }
  /// The door's current yaw away from its closed pose, degrees.
  float door_angle() const { return door_angle_; }

  void start() override;
  void update() override;

 protected:
  void on_attached() override;

 private:
  void update_door(float dt);
  void update_figure(float dt);

  std::map<std::string, bool, std::less<>> params_;  // asked by literal names every frame: no string made
  Pose pose_;
  Quat closed_rotation_{1, 0, 0, 0};
  float door_angle_ = 0;
  float walk_phase_ = 0;
  float attack_blend_ = 0;
  float clock_ = 0;
};

}  // namespace platform
