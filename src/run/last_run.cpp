#include "run/last_run.h"

#include "state/gm.h"

namespace game {

LastRun::Way LastRun::way = LastRun::Way::None;
int LastRun::game_time = 0;
int LastRun::level = 0;
std::string LastRun::mode;
std::string LastRun::enemy;

void LastRun::begin() {
  way = Way::None;
  game_time = 0;
  level = GM::game_level;
  mode = GM::game_mode;
  enemy = GM::game_enemy;
}

// Only the ending that claimed the run reaches its scene load, and records it there.
void LastRun::record(Way w) {
  way = w;
  game_time = GM::game_time;
}

std::string LastRun::name(Way w) {
  switch (w) {
    case Way::Escaped: return "escaped";
    case Way::Captured: return "captured";
    case Way::Exploded: return "exploded";
    case Way::TimeUp: return "time up";
    case Way::None: break;
  }
  return "none";
}

}  // namespace game
