#pragma once
#include <string>

#include "platform/dialog/dialog.h"

namespace platform {

class Log;

/// The desktop yes/no dialog: SDL's message box with the decide and cancel buttons.
/// The box blocks until answered; when it cannot be shown (no display) nothing is answered and the log says why.
class SdlDialog : public Dialog {
 public:
  explicit SdlDialog(Log& log) : log_(log) {}
  /// The close label has no button here: closing the box answers as cancel does.
  void set_labels(const std::string& decide, const std::string& cancel, const std::string& close) override;
  void show_select(const std::string& message, std::function<void(bool)> on_answer) override;

 private:
  Log& log_;
  std::string decide_ = "Yes", cancel_ = "No";
};

}  // namespace platform
