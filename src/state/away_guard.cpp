/*
 * Listens to the engine's lifecycle events for as long as it lives.
 */
#include "state/away_guard.h"

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/device/lifecycle.h"
#include "state/gm.h"

namespace game {

AwayGuard::AwayGuard(platform::Engine& engine) : engine_(engine) {
  engine_.lifecycle().subscribe(this, [this](platform::LifecycleEvent e) { heard(e); });
}

// The subscribed lambda holds this, so the subscription must end with the object.
AwayGuard::~AwayGuard() { engine_.lifecycle().unsubscribe(this); }

void AwayGuard::heard(platform::LifecycleEvent e) {
  using E = platform::LifecycleEvent;
  if (e == E::FocusLost || e == E::Background) GM::dataSave(engine_.prefs());
  // Runs on every event, so this one line both mutes and unmutes.
  engine_.audio().mixer().set_muted(!engine_.lifecycle().in_front());
}

}  // namespace game
