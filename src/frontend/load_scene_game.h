#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class AsyncLoad;
class Slider;
class Text;
}  // namespace platform

namespace game {

/// The rules screen: shows the rules, then loads the mansion in the background behind a progress bar.
class LoadSceneGame : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<LoadSceneGame>& c);
  /// Finds the rules, the loading screen and its bar and text; hides the loading screen.
  void start() override;

  /// Hides the rules, shows the loading screen and starts loading "scene_mansion".
  void NextScene();

 private:
  /// Shows the progress every frame until the mansion takes over.
  platform::Task loadScene();

  platform::Object* rule_canvas = nullptr;
  platform::AsyncLoad* async = nullptr;
  platform::Object* load_ui = nullptr;
  platform::Slider* slider = nullptr;
  platform::Text* percent = nullptr;
};

}  // namespace game
