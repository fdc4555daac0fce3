/*
 * Enters the player-side behaviours, from the player's body to the panels, doors and cursor, into
 * the platform's registry, each under a string name. The string is separate from the C++ name, so
 * renaming a class leaves its registered name as it was until the literal changes too. A new
 * behaviour here needs both its header and a line in the function.
 */
#include "game/register_game.h"
#include "platform/core/registry.h"
#include "player/bt_panel_close.h"
#include "player/bt_panel_close_mansion.h"
#include "player/bt_panel_open.h"
#include "player/bt_panel_open_mansion.h"
#include "player/bt_skill.h"
#include "player/cursor_target.h"
#include "player/cursor_use.h"
#include "player/door_handle.h"
#include "player/door_open_info.h"
#include "player/get_skill.h"
#include "player/mansion_map.h"
#include "player/panel_menu.h"
#include "player/player.h"
#include "player/player_controller.h"
#include "player/play_sound_skill.h"
#include "player/player_light.h"
#include "player/ui_skill.h"

namespace game {

// The order of these lines is not what puts Player before UiSkill at start: Player asks for that
// itself, with order -10 in its declare.
void register_player(platform::Registry& r) {
  r.add_declared<Player>("Player");
  r.add_declared<PlayerController>("PlayerController");
  r.add_declared<PlayerLight>("PlayerLight");
  r.add_declared<MansionMap>("MansionMap");
  r.add_declared<UiSkill>("UiSkill");
  r.add_declared<BtSkill>("BtSkill");
  r.add_declared<GetSkill>("GetSkill");
  r.add_declared<PlaySoundSkill>("PlaySoundSkill");
  r.add_declared<DoorOpenInfo>("DoorOpenInfo");
  r.add_declared<DoorLeftHandle>("DoorLeftHandle");
  r.add_declared<DoorRightHandle>("DoorRightHandle");
  r.add_declared<BtPanelOpen>("BtPanelOpen");
  r.add_declared<BtPanelClose>("BtPanelClose");
  r.add_declared<BtPanelOpenMansion>("BtPanelOpenMansion");
  r.add_declared<BtPanelCloseMansion>("BtPanelCloseMansion");
  r.add_declared<PanelMenu>("PanelMenu");
  r.add_declared<CursorTarget>("CursorTarget");
  r.add_declared<CursorUse>("CursorUse");
}

}  // namespace game
