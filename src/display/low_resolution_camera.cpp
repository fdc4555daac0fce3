#include "display/low_resolution_camera.h"

#include "options/options.h"
#include "platform/core/field_codecs.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"

namespace game {

void LowResolutionCamera::declare(platform::ClassBuilder<LowResolutionCamera>& c) {
  c.field("_resolutionWeight", &LowResolutionCamera::_resolutionWeight)
      .op("SetResolution", &LowResolutionCamera::SetResolution);
}

platform::Vec2 LowResolutionCamera::TextureSize(float resolutionWeight) {
  // Cut, never rounded: weight 0.1 gives 113 x 64, not 114.
  return {static_cast<int>(RESOLUTION.x * resolutionWeight), static_cast<int>(RESOLUTION.y * resolutionWeight)};
}

void LowResolutionCamera::start() { SetResolution(_resolutionWeight); }

// The player's brightness is followed every frame, so that the options panel shows its effect at once.
void LowResolutionCamera::update() {
  if (_resolutionWeight != _currentResolutionWeight) SetResolution(_resolutionWeight);
  if (_camera) _camera->set_brightness(Options::brightness);
}

void LowResolutionCamera::SetResolution(float resolutionWeight) {
  _resolutionWeight = resolutionWeight;
  _currentResolutionWeight = resolutionWeight;
  const platform::Vec2 size = TextureSize(resolutionWeight);
  auto previous = std::move(_renderTexture);
  _renderTexture = std::make_shared<platform::RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y), 24,
                                                             platform::FilterMode::Point);
  if (!_camera) _camera = object().get<platform::Camera>();
  _camera->set_target_texture(_renderTexture);
  if (!_subCamera) {
    platform::Object& sub = scene().create("SubCamera", &object());
    _subCamera = &sub.add<platform::Camera>();
    _subCamera->set_culling_mask(0);
  }
  // The replaced picture is no longer shown: drop its copy step so that it is not copied every frame.
  if (previous) _subCamera->remove_blit_after(previous);
  _subCamera->add_blit_after(_renderTexture);
}

}  // namespace game
