// Stand-in until the OpenGL renderer lands.
#include "platform/render/renderer.h"

#include "platform/render/camera.h"

namespace platform {

struct Renderer::Impl {};

Renderer::Renderer(Window& window) : window_(window), impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;
void Renderer::render(Scene&, UiSystem&) {}
bool Renderer::save_screenshot(const std::string&) { return false; }

Ray Camera::screen_point_to_ray(Vec2, Vec2) const { return {}; }
Vec3 Camera::world_to_screen_point(Vec3, Vec2) const { return {}; }
Camera* Camera::main(const Scene&) { return nullptr; }

}  // namespace platform
