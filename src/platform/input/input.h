#pragma once
// Input as the game reads it: keys by name, touches, named axes. Backends
// (SDL events, the virtual joystick, input scripts) feed it at the start of a frame.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace platform {

/// Where a touch is in its life.
enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger (or the mouse acting as one). Positions in window pixels, origin bottom left.
struct Touch {
  int id = 0;
  Vec2 position{0};
  Vec2 delta{0};        ///< Movement since the last frame.
  Vec2 start{0};        ///< Where it went down.
  TouchPhase phase = TouchPhase::Began;
};

/// The named axes: the stick, a gamepad and scripts feed them, the player reads them.
inline constexpr const char* kAxisNames[] = {"Horizontal", "Vertical"};

/// Keys, touches and axes of the current frame.
class Input {
 public:
  /// The key is held. Names are lower case: "w", "a", "escape", "space", "m", "tab"...
  bool get_key(std::string_view name) const;
  /// The key went down in this frame.
  bool get_key_down(std::string_view name) const;
  /// The key was released in this frame.
  bool get_key_up(std::string_view name) const;
  /// A named axis ("Horizontal", "Vertical"), -1..1: the sum of its sources, clamped.
  float get_axis_raw(std::string_view axis) const;
  /// The touches on the screen this frame, including those that ended in it.
  const std::vector<Touch>& touches() const { return touches_; }
  /// The screen (window or reference) size in pixels.
  Vec2 screen_size() const { return screen_size_; }

  /// Starts a new frame: forgets this frame's key edges, ended touches and deltas.
  void begin_frame();
  void key_down(const std::string& name);
  void key_up(const std::string& name);
  /// Sets one source's contribution to an axis ("joystick", "gamepad", "script").
  void set_axis(const std::string& axis, const std::string& source, float value);
  void touch_down(int id, Vec2 position);
  void touch_move(int id, Vec2 position);
  void touch_up(int id, Vec2 position);
  void set_screen_size(Vec2 size) { screen_size_ = size; }

 private:
  Touch* find_touch(int id);
  std::set<std::string, std::less<>> held_, down_, up_;
  std::map<std::string, std::map<std::string, float>, std::less<>> axes_;
  std::vector<Touch> touches_;
  Vec2 screen_size_{1136, 640};
};

}  // namespace platform
