#pragma once
#include "platform/core/component.h"
#include "platform/core/scene.h"
#include "platform/nav/nav_world.h"

namespace platform {

/// A component that belongs to its scene's navigation world while it is active and enabled.
/// Self is the component (an agent, a doorway); the world takes it in and lets it go.
template <class Self>
class NavMember : public Component {
 protected:
  void on_attached() override {
    if (active_and_enabled()) scene().nav().join(self());
  }
  void on_activity_changed() override {
    const bool wanted = active_and_enabled();
    if (wanted && !world_) scene().nav().join(self());
    if (!wanted && world_) world_->leave(self());
  }
  void on_detached() override {
    if (world_) world_->leave(self());
  }

  NavWorld* world_ = nullptr;  // the world this member has joined, if any

 private:
  friend class NavWorld;
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace platform
