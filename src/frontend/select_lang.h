#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class Dropdown;
}

namespace game {

/// The language menu: index 0 Japanese, index 1 English; a pick saves the game state.
class SelectLang : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<SelectLang>& c);
  /// Shows the current language.
  void start() override;

  /// The player picked an entry: sets the language, then saves.
  void changeLang(int value);

 private:
  platform::Dropdown* dd = nullptr;
};

}  // namespace game
