#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// On Android, the back key offers to quit the app through the native dialog.
class AndroidBackKey : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<AndroidBackKey>& c);
  /// Picks the question's language.
  void start() override;
  /// The device's back action (a desktop has none).
  void update() override;

 private:
  /// Asks whether to quit; "Yes" quits without saving.
  void openDialog();

  std::string dialog_message;
};

}  // namespace game
