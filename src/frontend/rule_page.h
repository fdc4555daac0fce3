#pragma once
#include <array>

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// Which modes a rule page serves and the number it demands on each level.
struct RulePageSpec {
  std::array<const char*, 2> modes;  ///< The page's modes; an unused place is null.
  bool shows_number;                 ///< Writes a number into its child "txt_num".
  std::array<int, 6> by_level;       ///< The number on levels 1 to 6; 99 on any other level.
};

/// Hides a page whose modes do not include the run's; otherwise writes its number for the run's level.
void show_rule_page(platform::Object& page, const RulePageSpec& settings);

/// A page of the rules screen: shown only for its modes, with the run's required number.
template <const RulePageSpec& Page>
class RulePage : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<RulePage>&) {}
  /// Shows or hides the page once, for the run about to start.
  void start() override { show_rule_page(object(), Page); }
};

namespace rule_page {
/// Items to collect: the run's targets for the item modes.
inline constexpr RulePageSpec collect{{"collect", "daylight"}, true, {10, 20, 25, 20, 20, 15}};
/// Survivors to rescue.
inline constexpr RulePageSpec help{{"help", nullptr}, true, {5, 5, 4, 4, 3, 3}};
/// The bomb page has no number of its own.
inline constexpr RulePageSpec bomb{{"bomb", nullptr}, false, {}};
}  // namespace rule_page

using RuleCollect = RulePage<rule_page::collect>;  ///< The page of "collect" and "daylight".
using RuleHelp = RulePage<rule_page::help>;        ///< The page of "help".
using RuleBomb = RulePage<rule_page::bomb>;        ///< The page of "bomb".

}  // namespace game
