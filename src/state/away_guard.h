#pragma once

namespace platform {
class Engine;
enum class LifecycleEvent;
}  // namespace platform

namespace game {

/// While the app is out of the player's sight (another window has focus, or the
/// phone put it in the background, where it may be ended without warning) it
/// keeps quiet and keeps nothing unsaved: it saves the game state as the app
/// leaves and mutes every sound until the app is back in front.
class AwayGuard {
 public:
  explicit AwayGuard(platform::Engine& engine);
  ~AwayGuard();
  AwayGuard(const AwayGuard&) = delete;
  AwayGuard& operator=(const AwayGuard&) = delete;

 private:
  void heard(platform::LifecycleEvent e);
  platform::Engine& engine_;
};

}  // namespace game
