#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// Opens the tweet composer with a ready-made message and the store page.
class BtTweet : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<BtTweet>& c);
  /// Builds the store-page link and picks the message's language, once for the scene.
  void start() override;

  /// Opens the composer with the message and the link, both escaped.
  void OpenTweet();

 private:
  std::string url;
  std::string tweet_message;
};

}  // namespace game
