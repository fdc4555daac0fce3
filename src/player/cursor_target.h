#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// An on-screen cursor mark, hidden until something shows it.
class CursorTarget : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<CursorTarget>& c);
  void start() override;
  /// Shows the mark.
  void showCursor();
  /// Hides the mark.
  void hideCursor();
};

}  // namespace game
