#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// Opens Facebook's share page for the game's store page.
class BtFacebook : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<BtFacebook>& c);
  /// Builds the store-page link.
  void start() override;

  /// Opens the share page; the store-page link goes into it unescaped.
  void OpenFacebook();

 private:
  std::string url;
};

}  // namespace game
