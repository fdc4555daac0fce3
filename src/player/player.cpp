#include "player/player.h"

#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "state/gm.h"

namespace game {

namespace {
constexpr int kHellLevel = 6;
constexpr int kHellSkills = 10;
}  // namespace

// Starts before the skill counter, which shows the count once when it starts.
void Player::declare(platform::ClassBuilder<Player>& c) {
  c.order(-10).op("onBreath", &Player::onBreath).op("offBreath", &Player::offBreath);
}

void Player::start() {
  const auto sources = object().get_all<platform::AudioSource>();
  if (sources.size() > 0) audio_source01 = sources[0];
  if (sources.size() > 2) audio_source03 = sources[2];
  if (GM::game_level == kHellLevel) skill_num = kHellSkills;
}

void Player::on_trigger_enter(platform::Collider& other) {
  if (other.object().tag() == "Enemy" && audio_source03) audio_source03->play();
}

// One breathing for every chase: it starts with the first chaser and stops with the last.
void Player::onBreath() {
  if (chasers++ == 0 && audio_source01) audio_source01->play();
}

void Player::offBreath() {
  if (chasers == 0) return;
  if (--chasers == 0 && audio_source01) audio_source01->stop();
}

}  // namespace game
