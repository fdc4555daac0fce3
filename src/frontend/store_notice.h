#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class Text;
}

namespace game {

/// The title's notice about the save file: shown while the store has kept a bad file aside,
/// cannot save, or the last save failed; empty while all is well.
class StoreNotice : public platform::Behaviour {
 public:
  /// No fields and no operations.
  static void declare(platform::ClassBuilder<StoreNotice>& c);
  /// Takes the label on its own object.
  void start() override;
  /// Every frame, so that a save failing on the title shows at once, in the current language.
  void update() override;

 private:
  platform::Text* label = nullptr;  ///< Null when the object carries no text.
};

}  // namespace game
