/*
 * Prepares the message and store link in start(), then joins them to the composer's address when
 * "OpenTweet" runs.
 */
#include "frontend/bt_tweet.h"

#include "frontend/link_settings.h"
#include "frontend/localized.h"
#include "platform/core/app.h"
#include "platform/core/engine.h"
#include "platform/device/link_opener.h"

namespace game {

void BtTweet::declare(platform::ClassBuilder<BtTweet>& c) { c.op("OpenTweet", &BtTweet::OpenTweet); }

void BtTweet::start() {
  url = LinkSettings::get(engine()).store_page();
  tweet_message = localized("化物が徘徊する館で条件をクリアしつつ脱出するゲーム「NOCTARA」 #NOCTARA",
                            "\"NOCTARA\" is a game that escapes while clearing conditions at a palace where monsters "
                            "wander #NOCTARA");
}

void BtTweet::OpenTweet() {
  // The message holds spaces and a '#'; left unescaped, the '#' would begin the link's fragment,
  // and the "&url=" part after it would never reach the server as a parameter.
  engine().links().open(LinkSettings::get(engine()).tweet_intent() + "?text=" + platform::escape_url(tweet_message) +
                          "&url=" + platform::escape_url(url));
}

}  // namespace game
