#pragma once
// The system's back action: a phone's back button or gesture. A desktop has none.

namespace platform {

class Input;

/// Whether the system's back action happened.
class BackKey {
 public:
  virtual ~BackKey() = default;
  /// True in the frame the back action was pressed.
  virtual bool pressed(const Input& input) const = 0;
};

/// A desktop: there is no back action, whatever the keys do.
class NoBackKey final : public BackKey {
 public:
  bool pressed(const Input&) const override { return false; }
};

/// A phone (and --android on a desktop): SDL delivers the back button as a key,
/// which the event translation names "escape", as it names the desktop's Escape.
class SdlBackKey final : public BackKey {
 public:
  /// Tells SDL's Android activity to hand the back button to the game instead of closing itself.
  SdlBackKey();
  bool pressed(const Input& input) const override;
};

}  // namespace platform
