/*
 * Ties a two-entry dropdown to the frame-rate option: starting selects the entry that matches the
 * option, and a pick stores the option, then has each SetFps in the scene apply it.
 */
#include "options/opt_fps.h"

#include "display/set_fps.h"
#include "options/options.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/ui/widgets.h"

namespace game {

void OptFps::declare(platform::ClassBuilder<OptFps>& c) { c.op("changeFps", &OptFps::changeFps); }

void OptFps::start() {
  dd = object().get<platform::Dropdown>();
  if (!dd) return;
  dd->set_value(Options::fps == 60 ? 1 : 0);
  dd->refresh_shown_value();
}

void OptFps::changeFps(int index) {
  // Any other index is dropped, so this menu can store only 30 or 60.
  if (index != 0 && index != 1) return;
  Options::change(engine().prefs(), Options::fps, index == 1 ? 60 : 30);
  // The scene's SetFps decides, so that a sped-up scene stays at 60.
  for (SetFps* s : scene().all_of<SetFps>()) s->apply();
}

}  // namespace game
