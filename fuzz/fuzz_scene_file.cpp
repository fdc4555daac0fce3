// Scene files: any bytes load as a scene or fail with a SceneError, never worse. After a form
// feed the bytes are a template of the scenes folder, "fuzzed", that the scene, a floor plan's
// markers or the template itself may copy; plan.txt is a small floor plan to place them on.
#include "fuzz_support.h"
#include "platform/core/json_text.h"
#include "platform/core/scene_loader.h"
#include "platform/core/template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Engine& engine = fuzz::engine();
  static const std::string plan = fuzz::write("scenes/plan.txt", "P.i\n.i.\n");
  const std::string text = fuzz::text(data, size);
  const auto split = text.find('\f');
  fuzz::write("scenes/fuzzed.json", text.substr(0, split));
  // As the library reads a template file: JSON within the nesting limit, and an object.
  std::string error;
  const nlohmann::json copied =
      split == std::string::npos ? nlohmann::json() : platform::parse_json(text.substr(split + 1), error);
  engine.templates().add("fuzzed", copied.is_object() ? copied : nlohmann::json{{"name", "fuzzed"}});
  try {
    engine.open_scene("fuzzed");
    engine.step(1.0f / 30);
  } catch (const platform::SceneError&) {
    // The one way a bad file may end: the runner prints it and exits 2.
  }
  return 0;
}
