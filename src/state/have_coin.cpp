/*
 * Looks up the text on its own object once in start, then rewrites it from GM::have_coin every
 * update.
 */
#include "state/have_coin.h"

#include <string>

#include "platform/core/object.h"
#include "platform/ui/widgets.h"
#include "state/gm.h"

namespace game {

void HaveCoin::declare(platform::ClassBuilder<HaveCoin>&) {}

void HaveCoin::start() { label = object().get<platform::Text>(); }

void HaveCoin::update() {
  if (label) label->set_text(std::to_string(GM::have_coin));
}

}  // namespace game
