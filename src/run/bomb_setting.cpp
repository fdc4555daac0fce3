/*
 * Turns a tap on a bomb place into a planted bomb. The start method looks up the player, counter,
 * message line and sound once, and setBomb then updates them all in a single call. Past the reach
 * check each target is tested for null, so a scene without one loses just that effect.
 */
#include "run/bomb_setting.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/widgets.h"
#include "run/component_of.h"
#include "run/message.h"
#include "run/reach.h"
#include "run/ui_bomb.h"
#include "state/gm.h"

namespace game {

void BombSetting::declare(platform::ClassBuilder<BombSetting>& c) { c.op("setBomb", &BombSetting::setBomb); }

void BombSetting::start() {
  player = find_with_tag("Player");
  ui_bomb = component_of<UiBomb>(find("ui_bomb"));
  message = component_of<Message>(find("message"));
  audio_source = object().get<platform::AudioSource>();
}

void BombSetting::setBomb() {
  if (!within_reach_or_ask(object(), player, kBombReach)) return;
  if (audio_source) audio_source->play();
  // Exit reads this same count and, in bomb mode, opens once it is 0 or below.
  if (ui_bomb) ui_bomb->BombNum(-1);
  if (auto* mesh = object().get<platform::MeshRenderer>()) mesh->set_enabled(true);
  platform::Object* parent = object().parent();
  // The label hangs under the parent, not under this object; a null at any step skips the text.
  platform::Object* text_obj = parent ? parent->find_child("text_obj") : nullptr;
  if (auto* label = component_of<platform::Text>(text_obj ? text_obj->find_child("text") : nullptr))
    label->set_text("SET OK");
  // No flag records the planting; the disabled collider marks the place as used.
  if (auto* box = object().get<platform::BoxCollider>()) box->set_enabled(false);
  if (message) message->setMessage(GM::lang == "jp" ? "爆弾をセットした" : "I set a bomb");
}

}  // namespace game
