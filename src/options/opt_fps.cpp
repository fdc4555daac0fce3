#include "options/opt_fps.h"

#include "options/options.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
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
  if (index != 0 && index != 1) return;
  Options::change(engine().prefs(), Options::fps, index == 1 ? 60 : 30);
  engine().time().target_frame_rate = Options::fps;
}

}  // namespace game
