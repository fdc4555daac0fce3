/*
 * Adds dropdown entries and translates the selected caption back into a game state value.
 */
#include "frontend/menu_entries.h"

#include "platform/ui/widgets.h"

namespace game {

void append_entry(platform::Dropdown* dd, const char* caption) {
  if (!dd) return;
  dd->add_option(caption);
  dd->refresh_shown_value();
}

void pick_by_caption(const platform::Dropdown& dd, std::span<const CaptionValue> table, std::string& out) {
  // The loop does not stop at a match, so of two rows with the same caption the later would win.
  for (const CaptionValue& entry : table)
    if (dd.caption() == entry.caption) out = entry.value;
}

}  // namespace game
