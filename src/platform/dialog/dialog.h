#pragma once
#include <functional>
#include <string>

namespace platform {

/// The native yes/no dialog.
class Dialog {
 public:
  virtual ~Dialog() = default;
  /// Labels of the decide, cancel and close buttons.
  virtual void set_labels(const std::string& decide, const std::string& cancel, const std::string& close) = 0;
  /// Shows the question; the callback gets true for decide and false for cancel, once.
  virtual void show_select(const std::string& message, std::function<void(bool)> on_answer) = 0;
};

}  // namespace platform
