#pragma once
#include <array>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_codecs.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/template.h"
#include "platform/ui/widgets.h"
#include "state/gm.h"

namespace game {

/// Eight lines of one story in one language.
using StoryLines = std::array<const char*, 8>;

/// The six tables of a story scene: three stories in Japanese and in English.
struct StoryTexts {
  StoryLines collect, help, bomb;           ///< Japanese.
  StoryLines collect_en, help_en, bomb_en;  ///< English.
};

/// Types the story of the run's mode onto the canvas, one line every 2.5 seconds, each after a
/// lead-in sound and with an enter-key sound; the opening and the ending scenes differ only in texts.
template <const StoryTexts& Texts>
class StorySequence : public platform::Behaviour {
 public:
  /// The lines as the behaviour keeps them.
  using Table = std::array<std::string, 8>;

  static void declare(platform::ClassBuilder<StorySequence>& c) {
    c.field("ui_txt", &StorySequence::ui_txt).field("se_enterkey", &StorySequence::se_enterkey);
  }

  /// Chooses the story by the run's mode and the language and starts its first line step.
  void start() override {
    canvas = find("Canvas");
    audio_source = object().template get<platform::AudioSource>();
    const std::string& mode = GM::game_mode;
    const bool jp = GM::lang == "jp";
    if (mode == "collect" || mode == "daylight") showMessage(jp ? txt_collect : txt_collect_en);
    else if (mode == "help") showMessage(jp ? txt_help : txt_help_en);
    else if (mode == "bomb") showMessage(jp ? txt_bomb : txt_bomb_en);
  }

  /// The template of one story line: an object with a UI text and a rectangle.
  const platform::Template* ui_txt = nullptr;
  /// The enter-key sound, played once as each line appears.
  platform::AudioClipRef se_enterkey;

 private:
  /// Starts the line step for line `count` of target.
  void showMessage(const Table& target) { start_coroutine(lineStep(target)); }

  /// Waits, plays the lead-in, shows the line, plays the enter key, then starts the next step.
  platform::Task lineStep(const Table& target) {
    co_await platform::wait_seconds(1.0f);
    if (audio_source) audio_source->play();
    co_await platform::wait_seconds(1.5f);
    if (ui_txt) {
      platform::Object& line = instantiate(*ui_txt, platform::Vec3(0), platform::Quat(1, 0, 0, 0));
      if (auto* text = line.get<platform::Text>()) text->set_text(target[count]);
      line.transform().set_local_position({20.0f, -20.0f - 25.0f * static_cast<float>(count), 0.0f});
      line.set_parent(canvas, false);
    }
    if (audio_source) {
      audio_source->stop();
      if (se_enterkey) audio_source->play_one_shot(se_enterkey);
    }
    if (count < static_cast<int>(target.size()) - 1) {
      ++count;
      showMessage(target);
    }
  }

  /// A table as the behaviour keeps it.
  static Table table(const StoryLines& lines) {
    Table t;
    for (std::size_t i = 0; i < lines.size(); ++i) t[i] = lines[i];
    return t;
  }

  platform::Object* canvas = nullptr;
  int count = 0;
  platform::AudioSource* audio_source = nullptr;
  /// The six stories, filled when the behaviour is created and never changed.
  const Table txt_collect = table(Texts.collect);
  const Table txt_help = table(Texts.help);
  const Table txt_bomb = table(Texts.bomb);
  const Table txt_collect_en = table(Texts.collect_en);
  const Table txt_help_en = table(Texts.help_en);
  const Table txt_bomb_en = table(Texts.bomb_en);
};

}  // namespace game
