/*
 * Plays a text script of timed input into the engine. Loading checks the script line by line and
 * sorts the events by time; after that feed, called once per frame, walks the list with next_ and
 * hands what is due to apply. A tap spans two frames: apply presses and queues the touch, and the
 * next feed releases it. Mistakes in a line's form stop the load, while an object that is missing
 * when its event comes due is only logged.
 */
#include "game/input_script.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/core/json_text.h"
#include "platform/core/text_file.h"
#include "platform/input/input.h"
#include "platform/input/sdl_events.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"

namespace game {

using platform::Vec2;

namespace {
// Script taps use touch ids from here on, clear of the ids a script names itself.
constexpr int kTapTouchId = 1000;
// Far beyond any screen: the difference of two points stays a finite number (a look drag).
constexpr float kFarthestPoint = 100000;

// Lifecycle actions are not listed here; parse looks their names up through lifecycle_event_named.
const std::pair<const char*, InputEvent::Kind> kKinds[] = {
    {"key_down", InputEvent::Kind::KeyDown},     {"key_up", InputEvent::Kind::KeyUp},
    {"axis", InputEvent::Kind::Axis},            {"touch_down", InputEvent::Kind::TouchDown},
    {"touch_move", InputEvent::Kind::TouchMove}, {"touch_up", InputEvent::Kind::TouchUp},
    {"tap", InputEvent::Kind::Tap},              {"tap_object", InputEvent::Kind::TapObject},
    {"click", InputEvent::Kind::Click},
};
}  // namespace

bool InputScript::load(const std::string& path, std::string& error) {
  std::string why;
  const std::optional<std::string> text = platform::read_text_file(path, why);
  if (!text) {
    error = path + ": " + why;
    return false;
  }
  return parse(*text, path, error);
}

// Starts over with an empty event list. On false, the events before the bad line remain in the
// list unsorted, so a script that failed must not be fed.
bool InputScript::parse(const std::string& text, const std::string& file, std::string& error) {
  events_.clear();
  next_ = 0;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // A # starts a comment anywhere in a line, so no name can contain one.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string action;
    InputEvent e;
    e.line = number;
    if (!(words >> e.time)) {
      // The carriage return is in the set so that blank lines in files with Windows line ends are
      // skipped too.
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      error = file + ":" + std::to_string(number) + ": a line starts with its time in seconds";
      return false;
    }
    auto bad = [&](const std::string& why) {
      error = file + ":" + std::to_string(number) + ": " + why;
      return false;
    };
    if (e.time < 0) return bad("the time must not be negative");
    if (!(words >> action)) return bad("an action follows the time");
    auto kind = std::find_if(std::begin(kKinds), std::end(kKinds), [&](auto& k) { return action == k.first; });
    const auto lifecycle = platform::lifecycle_event_named(action);
    if (kind == std::end(kKinds) && !lifecycle) return bad("unknown action '" + platform::excerpt(action) + "'");
    // kind may be the end of the table here, but then lifecycle is set, so it is not dereferenced.
    e.kind = lifecycle ? InputEvent::Kind::Lifecycle : kind->second;
    if (lifecycle) e.lifecycle = *lifecycle;
    bool ok = true;
    switch (e.kind) {
      case InputEvent::Kind::KeyDown:
      case InputEvent::Kind::KeyUp:
      case InputEvent::Kind::TapObject:
      case InputEvent::Kind::Click:
        ok = static_cast<bool>(words >> e.name);
        break;
      case InputEvent::Kind::Axis:
        ok = static_cast<bool>(words >> e.name >> e.value) && e.value >= -1 && e.value <= 1;
        break;
      case InputEvent::Kind::TouchDown:
      case InputEvent::Kind::TouchMove:
      case InputEvent::Kind::TouchUp:
        ok = static_cast<bool>(words >> e.id >> e.point.x >> e.point.y);
        break;
      case InputEvent::Kind::Tap:
        ok = static_cast<bool>(words >> e.point.x >> e.point.y);
        break;
      case InputEvent::Kind::Lifecycle:
        break;
    }
    std::string extra;
    if (!ok || (words >> extra)) return bad("wrong arguments for '" + action + "' (see docs/input-script.md)");
    // Written as "not within" so that a NaN coordinate fails too. Actions without a point keep 0,0
    // and pass.
    if (!std::isfinite(e.time) || !(std::abs(e.point.x) <= kFarthestPoint && std::abs(e.point.y) <= kFarthestPoint))
      return bad("times must be finite numbers, and points within 100000 pixels of the origin");
    const bool key = e.kind == InputEvent::Kind::KeyDown || e.kind == InputEvent::Kind::KeyUp;
    if (key && !platform::is_key_name(e.name)) return bad("unknown key '" + platform::excerpt(e.name) + "'");
    if (e.kind == InputEvent::Kind::Axis &&
        std::none_of(std::begin(platform::kAxisNames), std::end(platform::kAxisNames),
                     [&](const char* a) { return e.name == a; }))
      return bad("unknown axis '" + platform::excerpt(e.name) + "' (Horizontal or Vertical)");
    events_.push_back(e);
  }
  std::stable_sort(events_.begin(), events_.end(), [](auto& a, auto& b) { return a.time < b.time; });
  return true;
}

// Last frame's taps are released before new events apply, so a tap stays down from one feed to the
// next. The margin of 1e-6 makes up for rounding in the clock: an event at 0.5 still fires when
// the clock reads 0.4999999. A long frame applies all the events it passed, in order.
void InputScript::feed(platform::Engine& engine, platform::Input& input) {
  for (std::size_t i = 0; i < releases_.size(); ++i) input.touch_up(releases_[i], release_points_[i]);
  releases_.clear();
  release_points_.clear();
  // The frame's clock was advanced before input is read: events due by now apply.
  const double now = engine.time().unscaled_time + 1e-6;
  while (next_ < events_.size() && events_[next_].time <= now) apply(events_[next_++], engine, input);
}

void InputScript::apply(const InputEvent& e, platform::Engine& engine, platform::Input& input) {
  switch (e.kind) {
    case InputEvent::Kind::KeyDown:
      input.key_down(e.name);
      break;
    case InputEvent::Kind::KeyUp:
      input.key_up(e.name);
      break;
    case InputEvent::Kind::Axis:
      input.set_axis(e.name, "script", e.value);
      break;
    case InputEvent::Kind::TouchDown:
      input.touch_down(e.id, e.point);
      break;
    case InputEvent::Kind::TouchMove:
      input.touch_move(e.id, e.point);
      break;
    case InputEvent::Kind::TouchUp:
      input.touch_up(e.id, e.point);
      break;
    case InputEvent::Kind::Tap:
    case InputEvent::Kind::TapObject: {
      Vec2 point = e.point;
      if (e.kind == InputEvent::Kind::TapObject) {
        platform::Object* target = engine.scene().find(e.name);
        platform::Camera* cam = platform::Camera::main(engine.scene());
        if (!target || !cam) {
          engine.log().write("input script: line " + std::to_string(e.line) + ": nothing to tap named '" + e.name + "'");
          return;
        }
        // The object's place is worked out when the event fires, so a moving object is tapped
        // where it is now; the depth is dropped.
        const platform::Vec3 p = cam->world_to_screen_point(target->transform().position(), input.screen_size());
        point = {p.x, p.y};
      }
      // Each tap is a new finger: a touch released this frame keeps its id until the next.
      const int id = kTapTouchId + taps_made_++;
      input.touch_down(id, point);
      // The two lists run in step: entry i of each belongs to the same tap, and feed clears both
      // together.
      releases_.push_back(id);
      release_points_.push_back(point);
      break;
    }
    case InputEvent::Kind::Click: {
      platform::Object* o = engine.scene().find(e.name);
      // A missing object and one without a Button both end as null and give the same log line. The
      // click goes straight to the button, with no touch and no camera.
      platform::Button* b = o ? o->get<platform::Button>() : nullptr;
      if (!b) {
        engine.log().write("input script: line " + std::to_string(e.line) + ": no active button named '" + e.name + "'");
        return;
      }
      b->click();
      break;
    }
    case InputEvent::Kind::Lifecycle:
      engine.lifecycle().report(e.lifecycle);
      break;
  }
}

}  // namespace game
