/*
 * Sets out a run in awake, then keeps its clock in countTime on each update. awake shuffles the
 * scene's tagged objects, enables the first few spawners and destroys surplus pick-ups, with
 * counts from kLevels and choices made by mode. The clock writes GM::game_time as minutes times
 * 100 plus seconds and starts explosion when the bomb limit or the hour is used up. explosion has
 * to win claimEnd before it may load the game-over scene.
 */
#include "run/game_controller.h"

#include <algorithm>
#include <random>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/light.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets.h"
#include "run/component_of.h"
#include "run/make_enemy.h"
#include "run/make_survivor.h"
#include "run/last_run.h"
#include "state/gm.h"
#include "state/time_value.h"

namespace game {

namespace {

// What a level puts in the mansion.
struct LevelRules {
  int enemies;    // enemy spawners enabled
  int skills;     // skill pick-ups kept
  int items;      // items kept in the item modes
  int max_item;   // items needed
  int survivors;  // survivors needed in "help"
  int limit;      // bomb time limit, a time value
};

constexpr LevelRules kLevels[6] = {
    {1, 10, 30, 10, 5, 600}, {1, 15, 40, 20, 5, 600}, {2, 20, 60, 25, 4, 700},
    {2, 25, 70, 20, 4, 800}, {3, 30, 50, 20, 3, 900}, {2, 20, 40, 15, 3, 900},
};

// The enemy and skill columns are defined for levels 1 to 5; the hell level shares this fallback.
constexpr int kFallbackEnemies = 2;
constexpr int kFallbackSkills = 20;
constexpr int kFallbackItems = 50;

// Level 1 reads row 0 and level 6 row 5. Any other level gives null, and awake then keeps the
// member defaults, such as 99 items needed.
const LevelRules* rules_for(int level) { return level >= 1 && level <= 6 ? &kLevels[level - 1] : nullptr; }

void enable_first(const std::vector<platform::Object*>& points, std::size_t n, auto enable) {
  for (std::size_t i = 0; i < std::min(n, points.size()); ++i) enable(*points[i]);
}

}  // namespace

void GameController::declare(platform::ClassBuilder<GameController>&) {}

std::vector<platform::Object*>& GameController::shaffle(std::vector<platform::Object*>& target) {
  std::mt19937 rng(engine().app().tick_count_ms());
  std::size_t n = target.size();
  while (n > 1) {
    // The draw includes the last open slot: with four entries k is 0 to 3, then n drops to 3 and
    // slot 3 is filled.
    const std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    --n;
    std::swap(target[k], target[n]);
  }
  return target;
}

// Spares the first entries, so a list shuffled beforehand loses a random rest. A keep of 0
// destroys the whole list, and one past the end destroys nothing.
void GameController::destroy_from(const std::vector<platform::Object*>& list, std::size_t keep) {
  for (std::size_t i = keep; i < list.size(); ++i) destroy(*list[i]);
}

void GameController::awake() {
  ui_limit = component_of<platform::Text>(find("ui_limit"));
  GM::game_time = 0;
  LastRun::begin();

  const int level = GM::game_level;
  const LevelRules* rules = rules_for(level);
  // Implies that rules is not null, which the dereferences guarded by it depend on.
  const bool known_early_level = level >= 1 && level <= 5;

  auto enemy_points = find_all_with_tag("EnemyPoint");
  shaffle(enemy_points);
  enable_first(enemy_points, known_early_level ? rules->enemies : kFallbackEnemies, [](platform::Object& o) {
    if (auto* spawner = o.get<MakeEnemy>()) spawner->set_enabled(true);
  });

  auto skills = find_all_with_tag("Skill");
  auto items = find_all_with_tag("Item");
  shaffle(skills);
  destroy_from(skills, known_early_level ? rules->skills : kFallbackSkills);

  const std::string& mode = GM::game_mode;
  if (mode == "collect" || mode == "daylight") {
    shaffle(items);
    if (rules) max_item = rules->max_item;
    destroy_from(items, rules ? rules->items : kFallbackItems);
  } else {
    destroy_from(items, 0);
  }

  if (mode == "help") {
    auto points = find_all_with_tag("SurvivorPoint");
    shaffle(points);
    if (rules) max_survivor = rules->survivors;
    enable_first(points, static_cast<std::size_t>(max_survivor), [](platform::Object& o) {
      if (auto* spawner = o.get<MakeSurvivor>()) spawner->set_enabled(true);
    });
  }

  if (mode == "bomb") {
    if (rules) limit_max = rules->limit;
    // Shows the full limit until countTime replaces it at the first whole second.
    if (ui_limit) ui_limit->set_text("LIMIT " + format_time(limit_max));
  } else {
    destroy_from(find_all_with_tag("BombPoint"), 0);
    if (platform::Object* label = find("ui_limit")) label->set_active(false);
  }

  if (mode == "daylight") {
    if (auto* sun = component_of<platform::Light>(find("Directional Light"))) sun->set_enabled(true);
  }
}

void GameController::start() { audio_source = object().get<platform::AudioSource>(); }

void GameController::update() { countTime(); }

void GameController::countTime() {
  second += time().delta_time;
  if (second >= 60) {
    minute += 1;
    second = 0;  // the part beyond 60 is dropped, as the clock always did
  }
  // Compares whole seconds, so the label and GM::game_time change once a second rather than every
  // frame. The wrap from 59 to 0 counts as a change too.
  if (static_cast<int>(second) != static_cast<int>(old_second)) {
    if (GM::game_mode == "bomb") {
      // GM::game_time still holds the previous second here. The 41 makes plain subtraction work on
      // time values: a limit of 600 gives 559 at time 0, 500 at 59 and 459 at 100. It reaches 0 at
      // 559, on the tick that turns the clock to 600.
      limit_count = limit_max - 41 - GM::game_time;
      if (ui_limit) ui_limit->set_text("LIMIT " + format_time(limit_count));
      if (limit_count <= 0) start_coroutine(explosion(LastRun::Way::Exploded));
    }
    GM::game_time = minute * 100 + static_cast<int>(second);
    if (minute >= 60) start_coroutine(explosion(LastRun::Way::TimeUp));
  }
  old_second = second;
}

bool GameController::claimEnd(RunEnd how) {
  // A repeated claim for the same ending is granted; only the other ending is refused.
  if (ending_ != RunEnd::None && ending_ != how) return false;
  ending_ = how;
  return true;
}

// An escape under way is not undone by the clock: the player is already out.
platform::Task GameController::explosion(LastRun::Way way) {
  // Claimed ahead of the sound, so a refused call has no effect at all.
  if (!claimEnd(RunEnd::GameOver)) co_return;
  if (audio_source) audio_source->play();
  co_await platform::wait_seconds(0.8f);
  scene().tweens().stop_all();
  LastRun::record(way);
  engine().load_scene("scene_gameover");
}

}  // namespace game
