/*
 * Joins the share link, fetched from the settings at each press, with the store link kept since
 * start(), which must therefore have run first.
 */
#include "frontend/bt_facebook.h"

#include "frontend/link_settings.h"
#include "platform/core/engine.h"
#include "platform/device/link_opener.h"

namespace game {

void BtFacebook::declare(platform::ClassBuilder<BtFacebook>& c) { c.op("OpenFacebook", &BtFacebook::OpenFacebook); }

void BtFacebook::start() { url = LinkSettings::get(engine()).store_page(); }

void BtFacebook::OpenFacebook() { engine().links().open(LinkSettings::get(engine()).facebook_share() + "?u=" + url); }

}  // namespace game
