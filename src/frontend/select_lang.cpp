#include "frontend/select_lang.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/widgets.h"
#include "state/gm.h"

namespace game {

void SelectLang::declare(platform::ClassBuilder<SelectLang>& c) { c.op("changeLang", &SelectLang::changeLang); }

void SelectLang::start() {
  dd = object().get<platform::Dropdown>();
  if (!dd) return;
  if (GM::lang == "jp") dd->set_value(0);
  else if (GM::lang == "en") dd->set_value(1);
  dd->refresh_shown_value();
}

// Showing the stored language at start raises this too: only a real change saves.
void SelectLang::changeLang(int value) {
  const char* chosen = value == 0 ? "jp" : value == 1 ? "en" : nullptr;
  if (!chosen || GM::lang == chosen) return;
  GM::lang = chosen;
  GM::dataSave(engine().prefs());
}

}  // namespace game
