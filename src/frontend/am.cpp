/*
 * Polls the GM sound flags and writes them to the mixer as decibels, so a changed flag takes
 * effect at the next update without any notification.
 */
#include "frontend/am.h"

#include "platform/audio/audio_codecs.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "state/gm.h"

namespace game {

namespace {
constexpr float kOnDb = 0;
// As an amplitude ratio this is 10^(-80/20) = 0.0001.
constexpr float kOffDb = -80;
float volume(bool on) { return on ? kOnDb : kOffDb; }
}  // namespace

void AM::declare(platform::ClassBuilder<AM>& c) { c.field("am", &AM::am); }

void AM::start() {
  if (!am) am = &engine().audio().mixer();
}

void AM::update() {
  am->set_float("bgm_vol", volume(GM::onBgm));
  am->set_float("se_vol", volume(GM::onSe));
  am->set_float("voice_vol", volume(GM::onVoice));
}

}  // namespace game
