/*
 * Turns a tap within kReach into one rescue: a random cry goes to the banner and UiSurvivor counts
 * one more. A lookup in start that finds nothing only drops its own step, except that without a
 * player no tap counts.
 */
#include "run/get_survivor.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "run/component_of.h"
#include "run/message.h"
#include "run/reach.h"
#include "run/ui_survivor.h"

namespace game {

namespace {
// The same in both languages.
constexpr const char* kCries[] = {"HELP! HELP!", "OH GOD...", "Thank You!"};
}  // namespace

void GetSurvivor::declare(platform::ClassBuilder<GetSurvivor>& c) { c.op("getSurvivor", &GetSurvivor::getSurvivor); }

void GetSurvivor::start() {
  player = find_with_tag("Player");
  ui_survivor = component_of<UiSurvivor>(find("ui_survivor"));
  message = component_of<Message>(find("message"));
  audio_source = object().get<platform::AudioSource>();
}

void GetSurvivor::getSurvivor() {
  if (!within_reach_or_ask(object(), player, kReach)) return;
  // The bound of 3 has to follow the number of entries in kCries, as the result indexes it
  // directly.
  if (message) message->setMessage(kCries[engine().random().range(0, 3)]);
  if (ui_survivor) ui_survivor->SurvivorNum(1);
  if (audio_source) audio_source->play();
  if (auto* capsule = object().get<platform::CapsuleCollider>()) capsule->set_enabled(false);
  if (auto* man = object().find_child("man")) destroy(*man);
}

}  // namespace game
