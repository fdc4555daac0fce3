#pragma once
#include <memory>
#include <string>

namespace platform {

class Engine;
struct AdPlaceholderState;

/// The stand-in's picture of an ad: a canvas over everything in the current scene, dark, with a
/// caption, a countdown and a close control. It dies with its scene like any object; the stand-in
/// puts it back if the scene changes while the ad shows.
class AdPlaceholder {
 public:
  /// Puts the placeholder over the engine's current scene.
  AdPlaceholder(Engine& engine, std::string caption);
  /// Leaves the objects alone: they belong to their scene, which may already be gone.
  ~AdPlaceholder();
  AdPlaceholder(const AdPlaceholder&) = delete;
  AdPlaceholder& operator=(const AdPlaceholder&) = delete;

  /// Shows the whole seconds left, rounded up; nothing once none are left.
  void show_seconds_left(float seconds);
  /// True once the close control was clicked (or tapped).
  bool close_clicked() const;
  /// True while its objects are in a scene.
  bool on_screen() const;
  /// Takes the placeholder off the screen at the end of the frame.
  void remove();

  /// Name of the placeholder's root object.
  static constexpr const char* kRootName = "ad_placeholder";
  /// Name of its close control (a button).
  static constexpr const char* kCloseName = "ad_close";

 private:
  std::shared_ptr<AdPlaceholderState> shared_;  // also held by the close control, which clears it when its objects go
  std::string caption_;
};

}  // namespace platform
