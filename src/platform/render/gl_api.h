#pragma once

namespace platform {

/// Which OpenGL the renderer talks to: the desktop's 3.3 core profile, or
/// OpenGL ES 3.0 through EGL as on a phone. The shaders are the same bodies
/// with the dialect's header (see shaders.h).
enum class GlApi { Desktop33, Es30 };

}  // namespace platform
