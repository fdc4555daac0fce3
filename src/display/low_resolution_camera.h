#pragma once
#include <memory>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace platform {
class Camera;
class RenderTexture;
}  // namespace platform

namespace game {

/// Draws its camera's picture into a small texture and shows it stretched over the screen with hard pixel edges.
class LowResolutionCamera : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<LowResolutionCamera>& c);
  /// The texture size for a weight: the base size times the weight, fractions dropped.
  static platform::Vec2 TextureSize(float resolutionWeight);

  void start() override;
  void update() override;
  /// Makes a new picture texture for this weight and routes the camera through it.
  void SetResolution(float resolutionWeight);

 private:
  /// The base size of the picture, pixels.
  static inline const platform::Vec2 RESOLUTION{1136, 640};
  float _resolutionWeight = 1;
  float _currentResolutionWeight = 1;
  std::shared_ptr<platform::RenderTexture> _renderTexture;
  platform::Camera* _camera = nullptr;
  platform::Camera* _subCamera = nullptr;
};

}  // namespace game
