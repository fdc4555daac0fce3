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

void SelectLang::changeLang(int value) {
  if (value == 0) GM::lang = "jp";
  else if (value == 1) GM::lang = "en";
  GM::dataSave(engine().prefs());
}

}  // namespace game
