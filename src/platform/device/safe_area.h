#pragma once
// The part of the screen that a phone leaves free of its notch, rounded
// corners and system bars. Controls and texts are laid out inside it.

namespace platform {

/// How far in from each edge of the screen the safe area starts, in window pixels.
struct ScreenInsets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

/// Where the platform reports the screen's safe area.
class SafeArea {
 public:
  virtual ~SafeArea() = default;
  /// The insets as they stand now (a phone's change when it turns).
  virtual ScreenInsets insets() const = 0;
};

/// Insets that never change: none on a desktop, or those a test asks for.
class FixedSafeArea final : public SafeArea {
 public:
  FixedSafeArea() = default;
  explicit FixedSafeArea(ScreenInsets insets) : insets_(insets) {}
  ScreenInsets insets() const override { return insets_; }

 private:
  ScreenInsets insets_;
};

}  // namespace platform
