#pragma once
// Timed input for tests and tools: key presses, axis values, touches, taps,
// clicks and the system's focus and background events at given times. The
// format is in docs/input-script.md.
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/device/lifecycle.h"

namespace platform {
class Engine;
class Input;
}  // namespace platform

namespace game {

/// One timed line of a script.
struct InputEvent {
  enum class Kind { KeyDown, KeyUp, Axis, TouchDown, TouchMove, TouchUp, Tap, TapObject, Click, Lifecycle };
  double time = 0;    ///< Seconds of unscaled run time at which it happens.
  Kind kind = Kind::KeyDown;
  std::string name;   ///< Key, axis or object name.
  float value = 0;    ///< Axis value.
  int id = 0;         ///< Touch id.
  platform::Vec2 point{0};  ///< Screen point, pixels, origin bottom left.
  platform::LifecycleEvent lifecycle = platform::LifecycleEvent::FocusLost;  ///< What the system reports.
  int line = 0;       ///< Line in the file, for errors.
};

/// A parsed script; feeds its events to the engine as their times come.
class InputScript {
 public:
  /// Reads a script; on failure returns false with a one-line error naming the file and line.
  bool load(const std::string& path, std::string& error);
  /// Parses script text (the file name is only for errors).
  bool parse(const std::string& text, const std::string& file, std::string& error);
  /// Applies every event that is due at this frame; call once at the start of each frame.
  void feed(platform::Engine& engine, platform::Input& input);
  const std::vector<InputEvent>& events() const { return events_; }

 private:
  void apply(const InputEvent& e, platform::Engine& engine, platform::Input& input);
  std::vector<InputEvent> events_;
  std::size_t next_ = 0;
  std::vector<int> releases_;  // taps released in the frame after they went down
  std::vector<platform::Vec2> release_points_;
  int taps_made_ = 0;
};

}  // namespace game
