#include "platform/render/window.h"

#include "platform/render/driver_leaks.h"
#include "platform/render/gl.h"
#include <SDL.h>

#include <stdexcept>

namespace platform {

namespace {
[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error("cannot open the window: " + what + ": " + SDL_GetError());
}
}  // namespace

std::unique_ptr<Window> Window::open(int width, int height, const std::string& title, GlApi api) {
  const bool es = api == GlApi::Es30;
  // A phone's context comes from EGL: take the same road on X11 too, rather than GLX's ES profile.
  if (es) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no video");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Every camera draws into a framebuffer of the renderer's own; the window only receives the finished copy.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  std::unique_ptr<Window> w(new Window());
  w->api_ = api;
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!w->window_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    fail("no window");
  }
  w->context_ = SDL_GL_CreateContext(static_cast<SDL_Window*>(w->window_));
  if (!w->context_) fail(es ? "no OpenGL ES 3.0 context" : "no OpenGL 3.3 context");  // the destructor closes the window
  SDL_GL_SetSwapInterval(0);  // the frame loop paces itself; -1 on some drivers is harmless
  w->update_size();
  return w;
}

Window::~Window() {
  // SDL unloads the GL driver with the video subsystem, before any leak report can name it.
  keep_libraries_loaded();
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) {
    SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

void Window::update_size() {
  SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &width_, &height_);
}

void Window::swap() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_)); }

void Window::make_current() { SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), static_cast<SDL_GLContext>(context_)); }

std::string Window::gl_version() const {
  const auto* s = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return s ? s : "";
}

}  // namespace platform
