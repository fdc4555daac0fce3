#pragma once
#include <string>

#include "ads/ad_settings.h"
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class Button;
}

namespace game {

/// A rewarded-video button: offers one reward kind on its ad unit, is clickable only while the
/// manager has a video ready, and asks the manager to show it.
template <class Offer>
class RewardButton : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<RewardButton>& c) { c.op("onAd", &RewardButton::onAd); }
  /// Tells the manager this scene's unit and reward kind and has it load a video.
  void start() override;
  /// Clickable exactly while a video is ready.
  void update() override;
  /// The click: shows the video.
  void onAd();

 private:
  platform::Button* bt = nullptr;
};

/// The coin video on the title screen: 30 coins.
struct CoinOffer {
  static constexpr const char* reward = "coin";
  static constexpr std::string AdSettings::*unit = &AdSettings::coin_video_unit;
};
/// The skill video in the mansion's menu: one more visionjack use.
struct SkillOffer {
  static constexpr const char* reward = "skill";
  static constexpr std::string AdSettings::*unit = &AdSettings::skill_video_unit;
};
/// The game-over screen's double-coin video.
struct GameOverDoubleOffer {
  static constexpr const char* reward = "double_coin_game_over";
  static constexpr std::string AdSettings::*unit = &AdSettings::double_coin_unit;
};
/// The game-clear screen's double-coin video, on the same unit.
struct GameClearDoubleOffer {
  static constexpr const char* reward = "double_coin_game_clear";
  static constexpr std::string AdSettings::*unit = &AdSettings::double_coin_unit;
};

using BtUpCoin = RewardButton<CoinOffer>;                           ///< Video for 30 coins.
using BtSkillGet = RewardButton<SkillOffer>;                        ///< Video for a skill use.
using BtDoubleCoinGameOver = RewardButton<GameOverDoubleOffer>;     ///< Video doubling the game-over award.
using BtDoubleCoinGameClear = RewardButton<GameClearDoubleOffer>;   ///< Video doubling the game-clear award.

}  // namespace game
