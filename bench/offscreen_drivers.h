#pragma once
// Benchmarks that open windows run without a display or a sound card: SDL's
// offscreen video driver, its dummy audio driver, OpenAL's null backend.
// Each is only a default, so the environment can still choose another.
#include <cstdlib>

inline void use_offscreen_drivers() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
}
