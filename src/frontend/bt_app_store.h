#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// Opens the game's page in the store, where the player can rate and comment.
class BtAppStore : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<BtAppStore>& c);
  /// Builds the store-page link.
  void start() override;

  /// Opens the store page.
  void OpenStorePage();

 private:
  std::string url;
};

}  // namespace game
