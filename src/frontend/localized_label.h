#pragma once
#include "frontend/localized.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/ui/widgets.h"

namespace game {

/// A label's text in both languages, and whether it follows a change of language at once.
struct LabelText {
  const char* jp;    ///< Shown when the language is "jp".
  const char* en;    ///< Shown for any other language.
  bool every_frame;  ///< Rewritten every frame; otherwise written once, when it starts.
};

/// A UI text on the label's own object showing a fixed text in the game's language.
template <const LabelText& Texts>
class LocalizedLabel : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<LocalizedLabel>&) {}
  /// Takes the text; a set-once label writes it now.
  void start() override {
    txt = object().template get<platform::Text>();
    if (!Texts.every_frame) show();
  }
  /// A per-frame label writes it again, so that it is at most a frame behind the language.
  void update() override {
    if (Texts.every_frame) show();
  }

 private:
  /// Writes the text of the current language.
  void show() {
    if (txt) txt->set_text(localized(Texts.jp, Texts.en));
  }

  platform::Text* txt = nullptr;
};

}  // namespace game
