#include "options/brightness_pattern.h"

#include "options/options.h"
#include "platform/core/object.h"
#include "platform/ui/widgets.h"

namespace game {

namespace {
// The level of the darkest detail the mansion means the player to see: at the default
// brightness it shows as 5/255 on black, barely there on a phone held in a dark room.
constexpr float kMarkLevel = 0.02f;
}  // namespace

void BrightnessPattern::declare(platform::ClassBuilder<BrightnessPattern>&) {}

void BrightnessPattern::start() { mark = object().get<platform::Image>(); }

void BrightnessPattern::update() {
  if (!mark) return;
  const float v = Options::shown_level(kMarkLevel);
  mark->color = {v, v, v, 1};
}

}  // namespace game
