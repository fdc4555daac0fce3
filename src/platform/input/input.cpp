/*
 * Keeps the current frame's keys, touches and axes for the game to read. begin_frame must run
 * before a frame's events arrive, since it drops the previous frame's key edges and ended touches.
 * Held keys, live touches and axis values carry over until changed.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace platform {

bool Input::get_key(std::string_view n) const { return held_.contains(n); }
bool Input::get_key_down(std::string_view n) const { return down_.contains(n); }
bool Input::get_key_up(std::string_view n) const { return up_.contains(n); }

float Input::get_axis_raw(std::string_view axis) const {
  auto it = axes_.find(axis);
  if (it == axes_.end()) return 0;
  float sum = 0;
  for (auto& [source, v] : it->second) sum += v;
  return std::clamp(sum, -1.0f, 1.0f);
}

void Input::begin_frame() {
  down_.clear();
  up_.clear();
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (auto& t : touches_) {
    t.delta = Vec2(0);
    t.phase = TouchPhase::Stationary;
  }
}

void Input::key_down(const std::string& n) {
  if (held_.insert(n).second) down_.insert(n);
}

void Input::key_up(const std::string& n) {
  if (held_.erase(n)) up_.insert(n);
}

void Input::set_axis(const std::string& axis, const std::string& source, float v) { axes_[axis][source] = v; }

// Ended touches are skipped, so an id lifted and pressed again within one frame gets a second
// entry beside the ended one.
Touch* Input::find_touch(int id) {
  for (auto& t : touches_)
    if (t.id == id && t.phase != TouchPhase::Ended) return &t;
  return nullptr;
}

void Input::touch_down(int id, Vec2 p) {
  if (find_touch(id)) return;
  touches_.push_back(Touch{id, p, Vec2(0), p, TouchPhase::Began});
}

void Input::touch_move(int id, Vec2 p) {
  Touch* t = find_touch(id);
  if (!t) return;
  t->delta += p - t->position;
  t->position = p;
  // Began outlasts moves within the same frame, so a reader still sees the press.
  if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::touch_up(int id, Vec2 p) {
  Touch* t = find_touch(id);
  if (!t) return;
  t->delta += p - t->position;
  t->position = p;
  t->phase = TouchPhase::Ended;
}

}  // namespace platform
