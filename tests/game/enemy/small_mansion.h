#pragma once
// A small mansion for whole runs through the binary: two rooms split by a
// waist-high wall (enemies see over it, nobody walks over it) with one door in
// it. The player starts in the south room inside the start area, a zombie
// waits in the north room; leaving the area wakes it, it sees the player over
// the wall and takes the only way round: the door.
#include <string>

namespace game_test {

inline const char* kSmallMansion = R"({"objects": [
  {"name": "ground", "position": [0, -0.1, 0],
   "scale": [30, 0.2, 30],
   "components": [{"type": "BoxCollider"}, {"type": "MeshRenderer", "mesh": "box", "texture": "wood"}]},
  {"name": "wall_west", "position": [-7.675, 0.5, 0], "scale": [14.65, 1, 0.2],
   "components": [{"type": "BoxCollider"}, {"type": "MeshRenderer", "mesh": "box", "color": [0.5, 0.45, 0.4, 1]}]},
  {"name": "wall_east", "position": [8.125, 0.5, 0], "scale": [13.75, 1, 0.2],
   "components": [{"type": "BoxCollider"}, {"type": "MeshRenderer", "mesh": "box", "color": [0.5, 0.45, 0.4, 1]}]},
  {"name": "ceiling_lamp", "position": [2, 6, -2],
   "components": [{"type": "Light", "light_type": "point", "intensity": 1.5, "range": 25}]},
  {"template": "door", "name": "door_group", "position": [0, 0, 0]},
  {"name": "route_point", "tag": "RoutePoint", "layer": 9, "position": [3, 0, 2],
   "components": [{"type": "BoxCollider", "is_trigger": true, "size": [0.6, 2, 0.6], "center": [0, 1, 0]}, {"type": "RoutePoint"}]},
  {"template": "zombie", "position": [3, 0, 2]},
  {"name": "player", "tag": "Player", "position": [5, 0, -10],
   "components": [{"type": "CharacterController", "center": [0, 0.9, 0], "height": 1.8, "radius": 0.4},
                  {"type": "AudioSource", "clip": "breathing", "loop": true},
                  {"type": "AudioSource", "clip": "footsteps", "loop": true},
                  {"type": "AudioSource", "clip": "enemy_touch"},
                  {"type": "Player"}, {"type": "PlayerController"}]},
  {"name": "Main Camera", "tag": "MainCamera", "position": [5, 1.6, -10],
   "components": [{"type": "Camera", "near_clip": 0.1}, {"type": "MainCamera"}]},
  {"name": "enemy_start_area", "layer": 9, "position": [5, 0, -10],
   "components": [{"type": "BoxCollider", "is_trigger": true, "size": [3, 3, 3], "center": [0, 1.5, 0]}, {"type": "EnemyStartArea"}]},
  {"name": "Canvas",
   "components": [{"type": "Canvas"}, {"type": "CanvasGroup"},
                  {"type": "RectTransform", "anchor_min": [0, 0], "anchor_max": [1, 1], "size_delta": [0, 0]}],
   "children": [
     {"name": "message",
      "components": [{"type": "RectTransform", "anchor_min": [0.5, 0.5], "anchor_max": [0.5, 0.5], "anchored_position": [0, 200], "size_delta": [800, 80]},
                     {"type": "Text", "font_size": 40}, {"type": "CanvasGroup", "alpha": 0}, {"type": "Message"}]},
     {"name": "ui_skill",
      "components": [{"type": "RectTransform", "anchor_min": [1, 0], "anchor_max": [1, 0], "anchored_position": [-200, 60], "size_delta": [80, 60]},
                     {"type": "Text", "font_size": 40}, {"type": "UiSkill"}]},
     {"name": "bt_skill",
      "components": [{"type": "RectTransform", "anchor_min": [1, 0], "anchor_max": [1, 0], "anchored_position": [-110, 60], "size_delta": [90, 90]},
                     {"type": "Image", "color": "#40306080"},
                     {"type": "Button", "on_click": "BtSkill.onClick"},
                     {"type": "AudioSource", "clip": "skill", "loop": true},
                     {"type": "BtSkill"}]}]}
]})";

}  // namespace game_test
