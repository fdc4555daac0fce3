#include "run/counter_mode.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "state/gm.h"

namespace game {

bool counter_in_mode(platform::Object& counter, std::string_view icon, std::initializer_list<std::string_view> modes) {
  if (std::find(modes.begin(), modes.end(), GM::game_mode) != modes.end()) return true;
  // Look the icon up before hiding: a lookup sees active objects only.
  platform::Object* img = counter.scene().find(icon);
  counter.set_active(false);
  if (img) img->set_active(false);
  return false;
}

}  // namespace game
