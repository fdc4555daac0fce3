// Floor plans: the bytes are the ground storey's plan, and after a form feed the
// upper one's, built by the mansion's own FloorPlan with its markers and doors.
#include "fuzz_support.h"
#include "platform/core/scene_loader.h"

namespace {
constexpr const char* kScene = R"({"objects": [{"name": "mansion", "components": [
  {"type": "FloorPlan", "plans": ["ground.txt", "upper.txt"], "cell_size": 1.0, "storey_height": 3.0,
   "markers": ["i=item", "k=skill", "s=survivor_point", "b=bomb_point", "e=enemy_point", "r=route_point",
               "c=clock", "x=exit"], "door": "door"}]}]})";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Engine& engine = fuzz::engine();
  const std::string text = fuzz::text(data, size);
  const auto split = text.find('\f');
  fuzz::write("scenes/ground.txt", text.substr(0, split));
  fuzz::write("scenes/upper.txt", split == std::string::npos ? std::string(".") : text.substr(split + 1));
  fuzz::write("scenes/plan.json", kScene);
  try {
    engine.open_scene("plan");
  } catch (const platform::SceneError&) {
    // A bad plan names its file, line and column; the runner exits 2 with it.
  }
  return 0;
}
