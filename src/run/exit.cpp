/*
 * Decides whether a tap on the exit ends the run. A tap within reach goes to condition_met, which
 * compares the mode's counter with its goal; if met, the escape coroutine claims the ending, halts
 * the enemies and loads the escape scene, otherwise the refusal text and the lock sound answer.
 * The counters and the game controller are looked up once at start and read afresh on each tap.
 */
#include "run/exit.h"

#include "platform/audio/audio_codecs.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/nav/nav_agent.h"
#include "platform/tween/tween.h"
#include "run/component_of.h"
#include "run/game_controller.h"
#include "run/message.h"
#include "run/reach.h"
#include "run/last_run.h"
#include "run/ui_bomb.h"
#include "run/ui_item.h"
#include "run/ui_survivor.h"
#include "state/gm.h"

namespace game {

namespace {
// These two modes share the item counter, its goal and its refusal text.
bool item_mode(const std::string& mode) { return mode == "collect" || mode == "daylight"; }
}  // namespace

// Starts before the counters: those the mode does not use hide themselves when they start.
void Exit::declare(platform::ClassBuilder<Exit>& c) {
  c.order(-10)
      .field("se_door_lock", &Exit::se_door_lock)
      .field("se_door_open", &Exit::se_door_open)
      .op("touchExit", &Exit::touchExit)
      .op("onlockSound", &Exit::onlockSound);
}

void Exit::start() {
  player = find_with_tag("Player");
  ui_item = component_of<UiItem>(find("ui_item"));
  ui_survivor = component_of<UiSurvivor>(find("ui_survivor"));
  ui_bomb = component_of<UiBomb>(find("ui_bomb"));
  message = component_of<Message>(find("message"));
  gc = component_of<GameController>(find("game_controller"));
  audio_source = object().get<platform::AudioSource>();
  if (audio_source) audio_source->play_one_shot(se_door_open);
}

// Items and survivors count up to the controller's maximum, while bombs count down to 0: with a
// MaxItem of 5, 4 items refuse and 5 open. A missing counter or controller counts as not met.
bool Exit::condition_met() const {
  const std::string& mode = GM::game_mode;
  if (item_mode(mode)) return ui_item && gc && ui_item->ItemNum() >= gc->MaxItem();
  if (mode == "help") return ui_survivor && gc && ui_survivor->SurvivorNum() >= gc->MaxSurvivor();
  if (mode == "bomb") return ui_bomb && ui_bomb->BombNum() <= 0;
  return false;
}

// Handles the same modes as condition_met; a mode added there needs its text here, or a refused
// tap stays silent.
const char* Exit::refusal() const {
  const bool jp = GM::lang == "jp";
  const std::string& mode = GM::game_mode;
  if (item_mode(mode)) return jp ? "脱出するにはアイテムが少ない" : "Items are insufficient to escape";
  if (mode == "help") return jp ? "まだ全ての生存者を助けていない" : "I have not helped all the survivors yet";
  if (mode == "bomb") return jp ? "まだ全ての爆弾を設置していない" : "I have not set up all the bombs yet";
  return nullptr;
}

void Exit::touchExit() {
  if (!within_reach_or_ask(object(), player, kReach)) return;
  if (condition_met()) {
    start_coroutine(escape());
    return;
  }
  const char* text = refusal();
  if (!text) return;  // a mode without an exit condition: the tap does nothing
  if (message) message->setMessage(text);
  onlockSound();
}

void Exit::onlockSound() {
  if (audio_source) audio_source->play_one_shot(se_door_lock);
}

// A capture or an explosion that has begun keeps the exit shut; an escape begun keeps them off.
platform::Task Exit::escape() {
  // The flag is set before the wait below, so a second tap during that second starts a coroutine
  // that ends here.
  if (escape_ok) co_return;
  // The claim comes before any effect, so a refused one leaves enemies, sound and record
  // untouched. With no controller the escape goes ahead unclaimed.
  if (gc && !gc->claimEnd(RunEnd::Escape)) co_return;
  escape_ok = true;
  // Speed 0 keeps the enemies from walking up to the player during the wait.
  for (platform::Object* enemy : find_all_with_tag("Enemy"))
    if (auto* agent = enemy->get<platform::NavAgent>()) agent->set_speed(0);
  if (audio_source) audio_source->play_one_shot(se_door_open);
  // Gives the door sound a second to be heard before the scene changes.
  co_await platform::wait_seconds(1.0f);
  scene().tweens().stop_all();
  LastRun::record(LastRun::Way::Escaped);
  engine().load_scene("scene_escape");
}

}  // namespace game
