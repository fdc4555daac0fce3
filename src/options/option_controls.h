#pragma once
// The options panel's controls: each shows one option when it starts and
// changes it, saved at once, as the player moves it.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "options/options.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/ui/widgets.h"

namespace game {

/// A toggle bound to one on/off option.
template <bool* Flag>
class OptionToggle : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<OptionToggle>& c) { c.op("changeToggle", &OptionToggle::changeToggle); }
  /// Shows the option as it stands.
  void start() override {
    toggle = object().template get<platform::Toggle>();
    if (toggle) toggle->set_is_on(*Flag);
  }
  /// The toggle changed: the option follows it.
  void changeToggle() {
    if (toggle) Options::change(engine().prefs(), *Flag, toggle->is_on());
  }

 private:
  platform::Toggle* toggle = nullptr;
};

/// A slider bound to one fractional option between *Min and *Max; its child text "value" shows the number.
/// (The bounds come by address: clang takes no float template arguments yet.)
template <float* Field, const float* Min, const float* Max>
class OptionSlider : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<OptionSlider>& c) { c.op("changeSlider", &OptionSlider::changeSlider); }
  /// Sets the slider's range and shows the option as it stands.
  void start() override {
    slider = object().template get<platform::Slider>();
    if (platform::Object* v = object().find_child("value")) value_text = v->template get<platform::Text>();
    if (slider) {
      slider->min_value = *Min;
      slider->max_value = *Max;
      slider->set_value(*Field);
    }
    show();
  }
  /// The slider moved: the option follows it, in steps of a twentieth.
  void changeSlider(float value) {
    Options::change(engine().prefs(), *Field, std::clamp(std::round(value * 20) / 20, *Min, *Max));
    show();
  }

 private:
  void show() {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2f", *Field);
    if (value_text) value_text->set_text(buf);
  }

  platform::Slider* slider = nullptr;
  platform::Text* value_text = nullptr;
};

using OptInvertLook = OptionToggle<&Options::invert_look>;  ///< Dragging up looks down.
using OptCaptions = OptionToggle<&Options::captions>;       ///< Captions for the sounds that matter.
using OptVibration = OptionToggle<&Options::vibration>;     ///< Vibration at a capture and a sighting.
using OptBrightness = OptionSlider<&Options::brightness, &Options::kMinBrightness, &Options::kMaxBrightness>;
using OptLookSensitivity =
    OptionSlider<&Options::look_sensitivity, &Options::kMinSensitivity, &Options::kMaxSensitivity>;

}  // namespace game
