#include "platform/input/sdl_events.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "platform/core/app.h"
#include "platform/device/lifecycle.h"
#include "platform/input/input.h"

namespace platform {

namespace {

// Stick values below this share of full travel count as rest.
constexpr float kStickDeadZone = 0.2f;
// Mouse presses are touch 0; fingers are numbered from here.
constexpr int kFirstFingerId = 1;

// What outlives one pump: the numbers given to fingers and the open gamepads.
struct PumpState {
  std::map<SDL_FingerID, int> fingers;
  std::map<SDL_JoystickID, SDL_GameController*> pads;
  bool pads_ready = false;

  int finger_id(SDL_FingerID f) {
    auto it = fingers.find(f);
    if (it != fingers.end()) return it->second;
    int id = kFirstFingerId;
    while (std::any_of(fingers.begin(), fingers.end(), [id](auto& kv) { return kv.second == id; })) ++id;
    return fingers[f] = id;
  }
};

PumpState& state() {
  static PumpState s;
  return s;
}

std::string key_name(SDL_Keycode key) {
  // Android reports its back button as this key; the game reads it as "escape".
  if (key == SDLK_AC_BACK) return "escape";
  std::string n = SDL_GetKeyName(key);
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return n;
}

}  // namespace

bool is_key_name(const std::string& name) {
  const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
  return key != SDLK_UNKNOWN && key_name(key) == name;
}

namespace {

float stick_value(Sint16 raw) {
  const float v = std::clamp(raw / 32767.0f, -1.0f, 1.0f);
  return std::abs(v) < kStickDeadZone ? 0 : v;
}

// SDL counts from the top left; the engine from the bottom left.
Vec2 from_window(Input& in, float x, float y) { return {x, in.screen_size().y - y}; }
Vec2 from_normalized(Input& in, float x, float y) {
  const Vec2 s = in.screen_size();
  return {x * s.x, (1 - y) * s.y};
}

// The window's focus and minimising on a desktop, the app's events on a phone.
std::optional<LifecycleEvent> lifecycle_event(const SDL_Event& e) {
  if (e.type == SDL_APP_WILLENTERBACKGROUND) return LifecycleEvent::Background;
  if (e.type == SDL_APP_DIDENTERFOREGROUND) return LifecycleEvent::Foreground;
  if (e.type == SDL_APP_LOWMEMORY) return LifecycleEvent::LowMemory;
  if (e.type != SDL_WINDOWEVENT) return std::nullopt;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: return LifecycleEvent::FocusLost;
    case SDL_WINDOWEVENT_FOCUS_GAINED: return LifecycleEvent::FocusGained;
    case SDL_WINDOWEVENT_MINIMIZED: return LifecycleEvent::Background;
    case SDL_WINDOWEVENT_RESTORED: return LifecycleEvent::Foreground;
    default: return std::nullopt;
  }
}

void handle(const SDL_Event& e, Input& in, App& app, Lifecycle& life, PumpState& st) {
  if (auto event = lifecycle_event(e)) life.report(*event);
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      app.quit();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) app.quit();
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        in.set_screen_size({static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)});
      break;
    case SDL_KEYDOWN:
      if (!e.key.repeat) in.key_down(key_name(e.key.keysym.sym));
      break;
    case SDL_KEYUP:
      in.key_up(key_name(e.key.keysym.sym));
      break;
    // Mouse events that SDL makes up from fingers would count each finger twice.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
        const Vec2 at = from_window(in, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        if (e.type == SDL_MOUSEBUTTONDOWN) in.touch_down(0, at);
        else in.touch_up(0, at);
      }
      break;
    case SDL_MOUSEMOTION:
      if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
        in.touch_move(0, from_window(in, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_FINGERDOWN:
      in.touch_down(st.finger_id(e.tfinger.fingerId), from_normalized(in, e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      in.touch_move(st.finger_id(e.tfinger.fingerId), from_normalized(in, e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      in.touch_up(st.finger_id(e.tfinger.fingerId), from_normalized(in, e.tfinger.x, e.tfinger.y));
      st.fingers.erase(e.tfinger.fingerId);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
        st.pads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = st.pads.find(e.cdevice.which); it != st.pads.end()) {
        SDL_GameControllerClose(it->second);
        st.pads.erase(it);
      }
      in.set_axis("Horizontal", "gamepad", 0);
      in.set_axis("Vertical", "gamepad", 0);
      break;
    case SDL_CONTROLLERAXISMOTION:
      // Stick up is negative in SDL and forward in the game.
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) in.set_axis("Horizontal", "gamepad", stick_value(e.caxis.value));
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) in.set_axis("Vertical", "gamepad", -stick_value(e.caxis.value));
      break;
    default:
      break;
  }
}

}  // namespace

void pump_sdl_events(Input& input, App& app, Lifecycle& lifecycle) {
  PumpState& st = state();
  if (!st.pads_ready) {
    // Gamepads already plugged in arrive as "added" events once the subsystem is up.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    st.pads_ready = true;
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e, input, app, lifecycle, st);
}

}  // namespace platform
