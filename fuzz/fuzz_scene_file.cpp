// Scene files: any bytes load as a scene or fail with a SceneError, never worse.
#include "fuzz_support.h"
#include "platform/core/scene_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Engine& engine = fuzz::engine();
  fuzz::write("scenes/fuzzed.json", fuzz::text(data, size));
  try {
    engine.open_scene("fuzzed");
    engine.step(1.0f / 30);
  } catch (const platform::SceneError&) {
    // The one way a bad file may end: the runner prints it and exits 2.
  }
  return 0;
}
