/*
 * Turns the current screen into its next tap, at most one per call. play waits out the pace, tries
 * an ad's close control, then picks by scene name. On the title, play_title settles level, mode
 * and enemy through choose and reaches the play control only when none of them needs another step.
 * Each attempt builds the layout afresh, so no control's position is carried from one frame to the
 * next.
 */
#include "bot/menu_player.h"

#include <algorithm>
#include <cctype>

#include "bot/fingers.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/ui/canvas_layout.h"
#include "platform/ui/widgets.h"

namespace bot {

namespace {

// A screen is read this long before the first tap, and taps come this far apart.
constexpr double kFirstLook = 1.0;
constexpr double kPace = 0.4;

// The result points into the given vector, so callers keep that vector alive while they use it.
const platform::UiNode* node_named(const std::vector<platform::UiNode>& nodes, const std::string& name) {
  for (const auto& n : nodes)
    if (n.object->name() == name && !n.object->destroyed()) return &n;
  return nullptr;
}

std::string upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

}  // namespace

void MenuPlayer::play(platform::Engine& engine, platform::Input& in, Fingers& fingers) {
  // Unscaled time keeps the taps coming even where the game's time scale is 0.
  const double now = engine.time().unscaled_time;
  // Compared by name, so reloading a scene of the same name does not restart the first wait.
  if (engine.scene().name() != scene_) {
    scene_ = engine.scene().name();
    shown_since_ = now;
    next_action_ = now + kFirstLook;
  }
  if (now < next_action_ || fingers.tapping()) return;
  // Set before anything is tried, so a control that is not there yet is looked for again 0.4
  // seconds later, not every frame.
  next_action_ = now + kPace;
  // An ad over the screen is closed first, as soon as it lets itself be closed.
  if (tap_control(engine, in, fingers, "ad_close")) return;
  if (scene_ == "scene_title") play_title(engine, in, fingers);
  else if (scene_ == "scene_opening") tap_control(engine, in, fingers, "bt_ok");
  else if (scene_ == "scene_rule") tap_control(engine, in, fingers, "bt_start");
  else if (scene_ == "scene_escape") tap_control(engine, in, fingers, "bt_result");
  else if (scene_ == "scene_gameclear" || scene_ == "scene_gameover")
    left_result_ = tap_control(engine, in, fingers, "bt_back_to_title") || left_result_;
}

// True means the tap was sent, not that the control has acted on it.
bool MenuPlayer::tap_control(platform::Engine& engine, platform::Input& in, Fingers& fingers, const std::string& name) {
  const auto nodes = platform::CanvasLayout::build(engine.scene(), in.screen_size());
  const platform::UiNode* n = node_named(nodes, name);
  if (!n || !n->interactable || n->alpha < 0.5f) return false;
  fingers.tap(in, n->rect.center());
  return true;
}

// Each choose that returns true has used this turn's tap, so the sequence starts again from the
// level on the next turn.
void MenuPlayer::play_title(platform::Engine& engine, platform::Input& in, Fingers& fingers) {
  const std::string level = "LEVEL " + std::to_string(wish_.level);
  if (choose(engine, in, fingers, "select_level", wish_.level == 6 ? "HELL" : level, "buy_hell")) return;
  const std::string mode_buy = "buy_" + wish_.mode;
  if (choose(engine, in, fingers, "select_mode", upper(wish_.mode), mode_buy)) return;
  std::string enemy_buy = "buy_" + wish_.enemy;
  // Spaces become underscores to match the control's name: an enemy "a b" is looked up as
  // "buy_a_b".
  std::replace(enemy_buy.begin(), enemy_buy.end(), ' ', '_');
  if (choose(engine, in, fingers, "select_enemy", upper(wish_.enemy), enemy_buy)) return;
  tap_control(engine, in, fingers, "bt_play");
}

bool MenuPlayer::choose(platform::Engine& engine, platform::Input& in, Fingers& fingers, const std::string& menu,
                        const std::string& caption, const std::string& buy) {
  const auto nodes = platform::CanvasLayout::build(engine.scene(), in.screen_size());
  const platform::UiNode* n = node_named(nodes, menu);
  auto* dd = n ? n->object->get<platform::Dropdown>() : nullptr;
  if (!dd) return false;
  const auto& entries = dd->options();
  const auto at = std::find(entries.begin(), entries.end(), caption);
  // An open list is closed on one turn and the purchase tried on a later one. If the buy control
  // cannot be tapped, the false result lets play_title move on with the current value.
  if (at == entries.end()) {
    // Still locked: buy it if the coins allow, else play with what the menu offers.
    if (dd->expanded) {
      fingers.tap(in, {0, 0});  // a tap beside the open list closes it
      return true;
    }
    return tap_control(engine, in, fingers, buy);
  }
  const int index = static_cast<int>(at - entries.begin());
  // A list left open on the right entry is not done yet: it goes on to tap that row.
  if (dd->value() == index && !dd->expanded) return false;
  if (!dd->expanded) {
    fingers.tap(in, n->rect.center());
    return true;
  }
  // Choosing takes two turns, one to open the list and one to tap the row. With entries LEVEL 1,
  // LEVEL 2 and HELL, the caption LEVEL 2 gives index 1 and so the second row.
  const auto rows = platform::CanvasLayout::list_rows(*n, entries.size());
  fingers.tap(in, rows[static_cast<std::size_t>(index)].center());
  return true;
}

}  // namespace bot
