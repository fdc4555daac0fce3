#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class CanvasGroup;
class Text;
}  // namespace platform

namespace game {

/// The message banner: fades a text in, holds it for a second and fades it out.
class Message : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<Message>& c);
  void start() override;

  /// Shows a text; during a showing it only replaces the text.
  void setMessage(const std::string& message);

  /// Fade-in step: sets the opacity.
  void UpdateFadeIn(float value);
  /// Fade-out step: sets the opacity.
  void UpdateFadeOut(float value);
  /// The text is fully shown: hold it, then fade out.
  void CompleteFadeIn();
  /// The showing is over: hide the banner.
  void CompleteFadeOut();

 private:
  void fadeIn();
  platform::Task fadeOut();

  platform::Text* txt = nullptr;
  platform::CanvasGroup* cg = nullptr;
  bool now_fade = false;
};

}  // namespace game
