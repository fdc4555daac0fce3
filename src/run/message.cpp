/*
 * Runs the banner as a chain of callbacks: setMessage starts the fade-in tween, its completion
 * starts the fadeOut coroutine, and that waits before it starts the second tween. now_fade is true
 * from the first step to the last, so two showings never overlap. A showing takes about 0.5 + 1.0
 * + 0.5 = 2 seconds.
 */
#include "run/message.h"

#include <utility>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets.h"

namespace game {

namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr float kHoldSeconds = 1.0f;
}  // namespace

void Message::declare(platform::ClassBuilder<Message>& c) {
  c.op("UpdateFadeIn", &Message::UpdateFadeIn)
      .op("UpdateFadeOut", &Message::UpdateFadeOut)
      .op("CompleteFadeIn", &Message::CompleteFadeIn)
      .op("CompleteFadeOut", &Message::CompleteFadeOut);
}

void Message::start() {
  txt = object().get<platform::Text>();
  cg = object().get<platform::CanvasGroup>();
}

void Message::setMessage(const std::string& message) {
  // Set ahead of the now_fade test, so a call during a showing swaps the text but does not
  // lengthen the showing.
  if (txt) txt->set_text(message);
  if (now_fade) return;
  now_fade = true;
  // Undoes the deactivation that CompleteFadeOut left behind after the previous showing.
  object().set_active(true);
  fadeIn();
}

void Message::fadeIn() {
  platform::TweenSpec settings;
  settings.time = kFadeSeconds;
  settings.on_update = [this](float v) { UpdateFadeIn(v); };
  settings.on_complete = [this] { CompleteFadeIn(); };
  scene().tweens().value(object(), 0, 1, std::move(settings));
}

platform::Task Message::fadeOut() {
  co_await platform::wait_seconds(kHoldSeconds);
  platform::TweenSpec settings;
  settings.time = kFadeSeconds;
  settings.on_update = [this](float v) { UpdateFadeOut(v); };
  settings.on_complete = [this] { CompleteFadeOut(); };
  scene().tweens().value(object(), 1, 0, std::move(settings));
}

void Message::UpdateFadeIn(float value) {
  if (cg) cg->alpha = value;
}

void Message::UpdateFadeOut(float value) {
  if (cg) cg->alpha = value;
}

void Message::CompleteFadeIn() { start_coroutine(fadeOut()); }

void Message::CompleteFadeOut() {
  object().set_active(false);
  now_fade = false;
}

}  // namespace game
