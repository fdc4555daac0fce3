#pragma once
// Benchmarks that open windows run without a display or a sound card: SDL's
// offscreen video driver, its dummy audio driver, OpenAL's null backend.
// Each is only a default, so the environment can still choose another.
#include <cstdlib>

#include <benchmark/benchmark.h>

inline void use_offscreen_drivers() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
}

/// The main of a benchmark program whose cases open windows.
inline int run_offscreen_benchmarks(int argc, char** argv) {
  use_offscreen_drivers();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
