#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog/dialog.h"

namespace platform {

/// The dialog of headless runs and tests: records what was asked and answers
/// at once with a preset answer, or leaves the question open.
class ScriptedDialog : public Dialog {
 public:
  explicit ScriptedDialog(std::optional<bool> answer = std::nullopt) : answer_(answer) {}
  void set_labels(const std::string& decide, const std::string& cancel, const std::string& close) override;
  void show_select(const std::string& message, std::function<void(bool)> on_answer) override;
  /// Answers the open question, if any.
  void answer(bool yes);
  /// "labels: ..." and "select: ..." lines, in order.
  const std::vector<std::string>& events() const { return events_; }

 private:
  std::optional<bool> answer_;
  std::function<void(bool)> pending_;
  std::vector<std::string> events_;
};

}  // namespace platform
