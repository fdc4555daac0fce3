#pragma once
#include <map>
#include <string>

#include "platform/core/behaviour.h"

namespace platform {

/// Boolean parameters that drive a procedural animation of the object
/// (a door's swing, an enemy's attack pose and walk). It runs every frame in
/// headless runs too, since a door's swing moves its collider.
class Animator : public Behaviour {
 public:
  void set_bool(const std::string& name, bool value) { params_[name] = value; }
  bool get_bool(const std::string& name) const {
    auto it = params_.find(name);
    return it != params_.end() && it->second;
  }

 private:
  std::map<std::string, bool> params_;
};

}  // namespace platform
