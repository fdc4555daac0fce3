/*
 * Shows and hides one panel object through its active flag, by two operations registered under
 * their names; with no panel set, both do nothing.
 */
#include "options/bt_options.h"

#include "platform/core/object.h"
#include "platform/core/field_codecs.h"

namespace game {

void BtOptions::declare(platform::ClassBuilder<BtOptions>& c) {
  c.field("panel", &BtOptions::panel).op("openOptions", &BtOptions::openOptions).op("closeOptions", &BtOptions::closeOptions);
}

void BtOptions::openOptions() {
  if (panel) panel->set_active(true);
}

void BtOptions::closeOptions() {
  if (panel) panel->set_active(false);
}

}  // namespace game
