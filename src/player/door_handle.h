#pragma once
// The two zones beside a door, one on each side. They differ only in the side
// they report, so one class template serves both.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/physics/collider.h"
#include "player/door_open_info.h"

namespace game {

/// The side of a door that a zone stands on.
enum class DoorSide { Left, Right };

/// A zone beside a door: tells the door that the player stands there, and on which side.
template <DoorSide Side>
class DoorHandle : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<DoorHandle>&) {}
  /// Keeps the door of the zone's group: its parent's child "door".
  void start() override { parent_door_info = leaf(); }
  /// The player stands in the zone: near, on this side.
  void on_trigger_stay(platform::Collider& other) override {
    if (other.object().tag() != "Player") return;
    if (DoorOpenInfo* d = door()) {
      d->Near(true);
      d->DoorLeftRight(Side == DoorSide::Left ? "left" : "right");
    }
  }
  /// The player left the zone: no longer near.
  void on_trigger_exit(platform::Collider& other) override {
    if (other.object().tag() != "Player") return;
    if (DoorOpenInfo* d = door()) d->Near(false);
  }

 private:
  DoorOpenInfo* leaf() const {
    platform::Object* o = object().parent() ? object().parent()->find_child("door") : nullptr;
    return o && !o->destroyed() ? o->get<DoorOpenInfo>() : nullptr;
  }
  // The door kept at start, while the group still holds it: a broken door's zones
  // forget it (rather than keep its freed address) and do nothing from then on.
  DoorOpenInfo* door() {
    if (!leaf()) parent_door_info = nullptr;
    return parent_door_info;
  }

  DoorOpenInfo* parent_door_info = nullptr;
};

/// The zone on the door's left side.
using DoorLeftHandle = DoorHandle<DoorSide::Left>;
/// The zone on the door's right side.
using DoorRightHandle = DoorHandle<DoorSide::Right>;

}  // namespace game
