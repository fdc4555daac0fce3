#include "platform/render/window.h"

#include <stdexcept>

namespace platform {

std::unique_ptr<Window> Window::open(int, int, const std::string&) {
  throw std::runtime_error("windowed mode is not built yet");
}
Window::~Window() = default;
void Window::swap() {}

}  // namespace platform
