/*
 * Gives the player one more use when the pick-up is tapped within reach, then refreshes the
 * counter, shows a banner and plays the sound, using the player and counter that start() looked
 * up.
 */
#include "player/get_skill.h"

#include "frontend/localized.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "player/player.h"
#include "player/ui_skill.h"
#include "run/component_of.h"
#include "run/reach.h"

namespace game {

void GetSkill::declare(platform::ClassBuilder<GetSkill>& c) { c.op("getSkill", &GetSkill::getSkill); }

void GetSkill::start() {
  player = find_with_tag("Player");
  ui_skill = component_of<UiSkill>(find("ui_skill"));
  audio_source = object().get<platform::AudioSource>();
}

// The object stays, hidden, so that its sound plays to the end.
void GetSkill::getSkill() {
  // A tap from too far away ends here and leaves the pick-up in place.
  if (!within_reach_or_ask(object(), player, kReach)) return;
  if (auto* body = player->get<Player>()) body->SkillNum(1);
  // Follows SkillNum(1), so the count is already raised when the display is refreshed.
  if (ui_skill) ui_skill->displayNum();
  show_on_banner(scene(), localized("視界ジャック +1", "Visionjack +1"));
  if (audio_source) audio_source->play();
  if (auto* box = object().get<platform::BoxCollider>()) box->set_enabled(false);
  if (auto* mesh = object().get<platform::MeshRenderer>()) mesh->set_enabled(false);
}

}  // namespace game
