/*
 * Each setter stores the new value first and fires its event afterwards, and only on a real
 * change, so a handler that sets the same value again ends there.
 */
#include "platform/ui/widgets.h"

#include <algorithm>

namespace platform {

void Button::click() {
  if (interactable_ && active_and_enabled()) on_click.invoke();
}

void Toggle::set_is_on(bool on) {
  if (is_on_ == on) return;
  is_on_ = on;
  on_value_changed.invoke(on);
}

void Slider::set_value(float v) {
  v = std::clamp(v, min_value, max_value);
  if (v == value_) return;
  value_ = v;
  on_value_changed.invoke(v);
}

void Dropdown::set_value(int index) {
  if (options_.empty()) index = 0;
  else index = std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
  if (index == value_) return;
  value_ = index;
  // Comes before the event, so a handler that reads caption() gets the new entry's text.
  refresh_shown_value();
  on_value_changed.invoke(index);
}

void Dropdown::refresh_shown_value() {
  caption_ = value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[value_] : std::string();
}

}  // namespace platform
