#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class Text;
}

namespace game {

class GameController;

/// The item counter: items picked up against the items the exit needs.
class UiItem : public platform::Behaviour {
 public:
  /// Items picked up in the last run; carried to the result screens.
  static inline int result_item = 0;

  static void declare(platform::ClassBuilder<UiItem>& c);
  void start() override;

  /// Items picked up so far.
  int ItemNum() const { return item_num; }
  /// Adds to the items picked up (it does not replace the count).
  void ItemNum(int add);
  /// Shows "count / needed".
  void displayNum();

 private:
  int item_num = 0;
  platform::Text* ui_item = nullptr;
  GameController* gc = nullptr;
};

}  // namespace game
