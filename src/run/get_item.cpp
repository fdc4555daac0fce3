/*
 * Turns a tap within kReach into one collected item, while a tap from farther away only brings up
 * the request to come closer. Without a player object no tap counts.
 */
#include "run/get_item.h"

#include "frontend/localized.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "run/component_of.h"
#include "run/reach.h"
#include "run/ui_item.h"

namespace game {

void GetItem::declare(platform::ClassBuilder<GetItem>& c) { c.op("getItem", &GetItem::getItem); }

void GetItem::start() {
  player = find_with_tag("Player");
  ui_item = component_of<UiItem>(find("ui_item"));
  audio_source = object().get<platform::AudioSource>();
}

void GetItem::getItem() {
  if (!within_reach_or_ask(object(), player, kReach)) return;
  if (ui_item) ui_item->ItemNum(1);
  show_on_banner(scene(), localized("金塊を手に入れた", "Picked up gold"));
  if (audio_source) audio_source->play();
  // Only the collider and the "gold" child go; the object stays, and with it the AudioSource that
  // has just started.
  if (auto* box = object().get<platform::BoxCollider>()) box->set_enabled(false);
  if (auto* gold = object().find_child("gold")) destroy(*gold);
}

}  // namespace game
