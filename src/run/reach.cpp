/*
 * Answers taps by distance: a near one passes, and any other puts a localized request on the
 * banner.
 */
#include "run/reach.h"

#include "frontend/localized.h"
#include "platform/core/scene.h"
#include "run/component_of.h"
#include "run/message.h"

namespace game {

bool within_reach_or_ask(platform::Object& self, const platform::Object* player, float reach) {
  if (within_reach(self, player, reach)) return true;
  ask_to_come_closer(self.scene());
  return false;
}

void ask_to_come_closer(platform::Scene& scene) { show_on_banner(scene, localized("もっと近づいて", "Get closer")); }

void show_on_banner(platform::Scene& scene, const std::string& text) {
  // Looked up by name on each call, so no banner pointer is kept across a scene change.
  if (Message* m = component_of<Message>(scene.find("message"))) m->setMessage(text);
}

}  // namespace game
