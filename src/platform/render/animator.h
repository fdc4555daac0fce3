#pragma once
#include <map>
#include <string>

#include "platform/core/component.h"

namespace platform {

/// Boolean parameters that drive a procedural animation of the object
/// (a door's swing, an enemy's attack pose and walk).
class Animator : public Component {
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
