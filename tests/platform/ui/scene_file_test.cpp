/*
 * Loads UI scenes from JSON written to a temporary folder and checks the resulting controls.
 * scene_with writes the file and returns a configuration pointing at its folder; an engine built
 * on that, with the fixture's registry so that the Probe type is known, then opens the scene by
 * name. One test reads fields back and fires bindings, the other expects loading to fail.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/scene_loader.h"
#include "support/temp_dir.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// A scenes folder holding one scene "ui" with these objects.
platform::EngineConfig scene_with(const support::TempDir& dir, const std::string& objects) {
  std::filesystem::create_directories(dir.path() / "templates");
  // The scene name is the file name without its ending, so this one opens as "ui". The objects
  // text is spliced in unescaped and has to be a complete JSON array.
  dir.write("ui.json", R"({"objects": )" + objects + "}");
  platform::EngineConfig c;
  c.scenes_dir = dir.path().string();
  return c;
}

TEST(UiSceneFile, ControlsTakeTheirFieldsAndBindingsFromTheFile) {
  const support::TempDir dir;
  // The folder is declared before the engine and so is destroyed after it. The raw string ends at
  // the first closing parenthesis followed by a quote, so the JSON must not contain that pair.
  platform::Engine engine(scene_with(dir, R"([
    {"name": "probe", "components": [{"type": "Probe"}]},
    {"name": "Canvas", "components": [{"type": "Canvas", "sort_order": 2}], "children": [
      {"name": "menu", "components": [
        {"type": "RectTransform", "anchor_min": [0, 1], "anchor_max": [0, 1], "pivot": [0, 1],
         "anchored_position": [10, -10], "size_delta": [240, 40]},
        {"type": "Dropdown", "options": ["LEVEL 1", "LEVEL 2", "LEVEL 3"], "value": 1,
         "on_value_changed": {"object": "probe", "call": "Probe.picked"}}]},
      {"name": "title", "components": [
        {"type": "Text", "text": "ノクタラ", "font_size": 40, "alignment": "upper_left", "color": "#ff0000"}]},
      {"name": "volume", "components": [{"type": "Slider", "min_value": 0, "max_value": 4, "value": 3}]},
      {"name": "play", "components": [{"type": "Button", "interactable": false,
        "on_click": {"object": "probe", "call": "Probe.clicked"}}]}]}])"),
                          test_registry());
  engine.open_scene("ui");
  platform::Scene& s = engine.scene();
  auto* dd = s.find("menu")->get<platform::Dropdown>();
  // The value counts options from zero, so 1 picks the second.
  EXPECT_EQ(dd->caption(), "LEVEL 2");
  EXPECT_EQ(s.find("menu")->get<platform::RectTransform>()->anchored_position, platform::Vec2(10, -10));
  auto* title = s.find("title")->get<platform::Text>();
  EXPECT_EQ(title->text(), "ノクタラ");
  EXPECT_EQ(title->alignment, platform::TextAlign::UpperLeft);
  EXPECT_EQ(title->color, (platform::Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(s.find("volume")->get<platform::Slider>()->value(), 3);
  EXPECT_FALSE(s.find("play")->get<platform::Button>()->interactable());

  dd->set_value(2);
  // The file loaded the button as not interactable, so it is switched on before the click.
  s.find("play")->get<platform::Button>()->set_interactable(true);
  s.find("play")->get<platform::Button>()->click();
  // The exact list also shows that loading the dropdown with value 1 called nothing.
  EXPECT_EQ(s.find("probe")->get<Probe>()->calls, (std::vector<std::string>{"picked 2", "clicked"}));
}

TEST(UiSceneFile, AnUnknownAlignmentIsALoadErrorNamingTheObject) {
  const support::TempDir dir;
  platform::Engine engine(scene_with(dir, R"([{"name": "label", "components": [{"type": "Text", "alignment": "centre"}]}])"),
                          test_registry());
  try {
    engine.open_scene("ui");
    FAIL() << "loaded";
  } catch (const platform::SceneError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("label"), std::string::npos) << what;
    // The message has to offer the accepted spellings as well as name the object.
    EXPECT_NE(what.find("upper_left"), std::string::npos) << what;
  }
}

}  // namespace
}  // namespace ui_test
