// Stand-in until the OpenGL renderer lands.
#include "platform/render/renderer.h"

#include "platform/render/camera.h"

namespace platform {

struct Renderer::Impl {};

Renderer::Renderer(Window& window) : window_(window), impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;
void Renderer::render(Scene&, UiSystem&) {}
bool Renderer::save_screenshot(const std::string&) { return false; }

}  // namespace platform
