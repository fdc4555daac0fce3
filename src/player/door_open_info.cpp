/*
 * Swings a door leaf through animator flags and keeps the doorway on its parent in step. The zones
 * report nearness and side beforehand; a tap reads both, and now_open holds the side the leaf
 * opened to, empty meaning closed. A chasing enemy's contact instead destroys the leaf and leaves
 * the doorway open.
 */
#include "player/door_open_info.h"

#include "enemy/enemy_controller.h"
#include "platform/audio/audio_codecs.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/nav/nav_doorway.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "run/reach.h"

namespace game {

void DoorOpenInfo::declare(platform::ClassBuilder<DoorOpenInfo>& c) {
  c.field("se_open", &DoorOpenInfo::se_open)
      .field("se_close", &DoorOpenInfo::se_close)
      .field("se_break", &DoorOpenInfo::se_break)
      .op("onClickDoor", &DoorOpenInfo::onClickDoor);
}

void DoorOpenInfo::start() {
  anim = object().get<platform::Animator>();
  audio_source = object().get<platform::AudioSource>();
  if (object().parent()) doorway = object().parent()->get<platform::NavDoorway>();
}

// Closing goes by the side it opened to, whichever zone the player now stands in.
void DoorOpenInfo::onClickDoor() {
  if (!near) {
    ask_to_come_closer(scene());
    return;
  }
  if (now_open.empty()) {
    if (door_left_right == "left") {
      now_open = "left";
      if (anim) anim->set_bool("DoorLeftOpen", true);
    } else if (door_left_right == "right") {
      now_open = "right";
      if (anim) anim->set_bool("DoorRightOpen", true);
    }
    if (audio_source) audio_source->play_one_shot(se_open);
    // If no side has been reported, now_open is still empty here and the doorway stays closed.
    if (doorway) doorway->set_closed(now_open.empty());
    return;
  }
  if (anim) {
    if (now_open == "left") anim->set_bool("DoorLeftOpen", false);
    if (now_open == "right") anim->set_bool("DoorRightOpen", false);
  }
  if (audio_source) audio_source->play_one_shot(se_close);
  now_open.clear();
  if (doorway) doorway->set_closed(true);
}

void DoorOpenInfo::on_trigger_enter(platform::Collider& other) {
  // A leaf already destroyed by one touch ignores the next, so it breaks once.
  if (other.object().tag() != "Enemy" || object().destroyed()) return;
  auto* ec = other.object().get<EnemyController>();
  if (!ec || !ec->FindPlayer()) return;
  // Played at a point, since the leaf's own audio source goes with the leaf.
  engine().audio().play_clip_at_point(se_break, transform().position(), platform::MixerGroup::Se);
  // The doorway sits on the parent and outlives the leaf, so it must be left open.
  if (doorway) doorway->set_closed(false);
  destroy(object());
}

}  // namespace game
