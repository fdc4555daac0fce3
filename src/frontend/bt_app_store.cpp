/*
 * Keeps the link from the shared settings at start() and hands it to the link opener when the
 * "OpenStorePage" operation runs.
 */
#include "frontend/bt_app_store.h"

#include "frontend/link_settings.h"
#include "platform/core/engine.h"
#include "platform/device/link_opener.h"

namespace game {

void BtAppStore::declare(platform::ClassBuilder<BtAppStore>& c) { c.op("OpenStorePage", &BtAppStore::OpenStorePage); }

void BtAppStore::start() { url = LinkSettings::get(engine()).store_page(); }

void BtAppStore::OpenStorePage() { engine().links().open(url); }

}  // namespace game
