/*
 * Pulses its object's scale with a sound, in a loop of two tweens: heartBeat shrinks the object
 * and on completion calls upBeat, which holds, restores the size and calls heartBeat again.
 * Meanwhile update sets the shared beat from the distance to the nearest enemy. Each tween takes
 * beat when it is built, so a new value shows from the next tween on.
 */
#include "enemy/heart_beat.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/audio/audio_source.h"
#include "platform/core/field_codecs.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/tween/tween.h"

namespace game {

namespace {
constexpr float kShrunk = 0.7f;
}  // namespace

// Starts after the spawners, so that every enemy of the run exists.
void HeartBeat::declare(platform::ClassBuilder<HeartBeat>& c) {
  c.order(20)
      .property("Beat", &HeartBeat::Beat)
      .op("heartBeat", &HeartBeat::heartBeat)
      .op("upBeat", &HeartBeat::upBeat)
      .op("beatSound", &HeartBeat::beatSound);
}

void HeartBeat::start() {
  player = find_with_tag("Player");
  // Gathered once: an enemy created later is not measured.
  enemys = find_all_with_tag("Enemy");
  audio_source = object().get<platform::AudioSource>();
  // Set before the first heartBeat, which takes its duration from it.
  beat = default_beat;
  heartBeat();
}

void HeartBeat::update() {
  if (!player || enemys.empty()) return;
  float nearest = std::numeric_limits<float>::max();
  for (const platform::Object* e : enemys)
    nearest = std::min(nearest, glm::distance(e->transform().position(), player->transform().position()));
  Beat(nearest);
}

void HeartBeat::beatSound() {
  if (audio_source) audio_source->play();
}

void HeartBeat::Beat(float value) {
  // Upper bounds are excluded: 9.9 gives 0.1, while 10 gives 0.2.
  if (value < 10) beat = 0.1f;
  else if (value < 12) beat = 0.2f;
  else if (value < 14) beat = 0.3f;
  else if (value < 16) beat = 0.4f;
  else beat = default_beat;
}

void HeartBeat::heartBeat() {
  platform::TweenSpec settings;
  // Shrink and hold each last one beat, so 0.1 repeats the sound about every 0.2 s.
  settings.time = beat;
  settings.ease = platform::Ease::OutElastic;
  settings.on_start = [this] { beatSound(); };
  settings.on_complete = [this] { upBeat(); };
  scene().tweens().scale(object(), kShrunk, kShrunk, std::move(settings));
}

void HeartBeat::upBeat() {
  platform::TweenSpec settings;
  settings.delay = beat;  // a hold of one beat time, then a jump back to full size
  settings.on_complete = [this] { heartBeat(); };
  scene().tweens().scale(object(), 1, 1, std::move(settings));
}

}  // namespace game
