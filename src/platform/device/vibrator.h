#pragma once
// The phone's vibration motor. The game asks for short buzzes; a device
// without a motor (a desktop) does nothing with them.
#include <vector>

namespace platform {

/// Short vibrations, on a device that has a motor.
class Vibrator {
 public:
  virtual ~Vibrator() = default;
  /// Asks for one buzz of this many milliseconds; every request is kept in order.
  void vibrate(int milliseconds) {
    requests_.push_back(milliseconds);
    buzz(milliseconds);
  }
  /// Every buzz asked for so far, in milliseconds (tests and the state dump).
  const std::vector<int>& requests() const { return requests_; }

 protected:
  /// Drives the motor.
  virtual void buzz(int milliseconds) = 0;

 private:
  std::vector<int> requests_;
};

/// The desktop stand-in: there is no motor, so a buzz does nothing.
class DesktopVibrator final : public Vibrator {
 protected:
  void buzz(int) override {}
};

}  // namespace platform
