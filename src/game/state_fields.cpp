/*
 * Joins the game state's fields, the run's result counts and the options into one list, and sets a
 * single field from text. A write looks among the result counts first, then the options, and
 * passes any other name to the game state.
 */
#include "game/state_fields.h"

#include <charconv>
#include <vector>

#include "options/options.h"
#include "platform/core/json_text.h"
#include "run/ui_bomb.h"
#include "run/ui_item.h"
#include "run/ui_survivor.h"

namespace game {

namespace {
// The run's tally, kept by the counters for the result screens.
const StateField kResultCounts[] = {
    {"result_item", &UiItem::result_item},
    {"result_survivor", &UiSurvivor::result_survivor},
    {"result_bomb", &UiBomb::result_bomb},
};
}  // namespace

std::span<const StateField> state_fields() {
  // Built once, on the first call. The entries point at the live variables, so the list shows
  // current values without being rebuilt, and the span stays valid because the vector never
  // changes again.
  static const std::vector<StateField> all = [] {
    std::vector<StateField> v;
    v.assign(GM::fields().begin(), GM::fields().end());
    for (const StateField& f : kResultCounts) v.push_back(f);
    for (const StateField& f : Options::fields()) v.push_back(f);
    return v;
  }();
  return all;
}

bool set_state_field(std::string_view name, std::string_view value, std::string& error) {
  for (const StateField& f : kResultCounts) {
    if (name != f.name) continue;
    int n = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // from_chars stops at the first character it cannot use: "12x" yields 12 with no error, and
    // only the end pointer gives it away.
    if (ec != std::errc() || end != value.data() + value.size()) {
      error = "expected a whole number, not '" + platform::excerpt(std::string(value)) + "'";
      return false;
    }
    *std::get<int*>(f.value) = n;
    return true;
  }
  bool option = false;
  // `option` says whether the name was an option at all. A refused option value must return here
  // with its own error, not go on to the game state.
  if (const bool ok = Options::set_field(name, value, option, error); option) return ok;
  return GM::set_field(name, value, error);
}

}  // namespace game
