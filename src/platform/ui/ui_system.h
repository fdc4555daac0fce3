#pragma once
namespace platform {

class Input;
class Scene;

/// Canvases: layout at the reference size, pointer events on controls, taps on objects.
class UiSystem {
 public:
  UiSystem();
  ~UiSystem();
  /// Sends the frame's touches to controls first, then as taps to objects.
  void process_input(Scene& scene, Input& input);
};

}  // namespace platform
