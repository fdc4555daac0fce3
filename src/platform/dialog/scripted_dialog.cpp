/*
 * Logs each request and holds one open question until answer() or the preset settles it.
 */
#include "platform/dialog/scripted_dialog.h"

namespace platform {

void ScriptedDialog::set_labels(const std::string& d, const std::string& c, const std::string& x) {
  events_.push_back("labels: " + d + ", " + c + ", " + x);
}

void ScriptedDialog::show_select(const std::string& message, std::function<void(bool)> on_answer) {
  events_.push_back("select: " + message);
  pending_ = std::move(on_answer);
  if (answer_) answer(*answer_);
}

void ScriptedDialog::answer(bool yes) {
  if (!pending_) return;
  // Emptied before the call, so the callback can ask a new question without losing it.
  auto callback = std::move(pending_);
  pending_ = nullptr;
  events_.push_back(yes ? "answer: yes" : "answer: no");
  callback(yes);
}

}  // namespace platform
