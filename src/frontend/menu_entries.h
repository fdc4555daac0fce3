#pragma once
#include <span>
#include <string>

namespace platform {
class Dropdown;
}

namespace game {

/// A menu entry's caption and the game state value it stands for.
struct CaptionValue {
  const char* caption;  ///< As the entry reads.
  const char* value;    ///< What the game state takes.
};

/// Adds an entry at the end of the menu and refreshes the shown caption; nothing without a menu.
void append_entry(platform::Dropdown* dd, const char* caption);
/// Sets out to the value of the selected entry's caption; a caption not in the table changes nothing.
void pick_by_caption(const platform::Dropdown& dd, std::span<const CaptionValue> table, std::string& out);

}  // namespace game
