#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// The delete control: empties the preference store; hides its own object at start.
class DataDelete : public platform::Behaviour {
 public:
  /// Binds dataDelete.
  static void declare(platform::ClassBuilder<DataDelete>& c);
  /// Hides the control: it is not shown in play.
  void start() override;
  /// Deletes every key in the store; the state in memory is left as it is.
  void dataDelete();
};

}  // namespace game
