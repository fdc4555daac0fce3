#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class Text;
}

namespace game {

/// The coin label: shows the coin balance on its object's text every frame.
class HaveCoin : public platform::Behaviour {
 public:
  /// No fields and no operations.
  static void declare(platform::ClassBuilder<HaveCoin>& c);
  /// Takes the label on its own object.
  void start() override;
  /// Shows the balance in plain decimal digits.
  void update() override;

 private:
  platform::Text* label = nullptr;  ///< Null when the object carries no text.
};

}  // namespace game
