// The map panel of the shipped mansion, drawn from its floor plans.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/register_game.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/ui/widgets.h"
#include "player/mansion_map.h"
#include "state/gm.h"

namespace {

// Runs each test in a freshly opened mansion. The game state is static and outlives a test, so it
// is reset both before the scene is built and after the test.
class MansionMapTest : public ::testing::Test {
 protected:
  MansionMapTest() {
    game::GM::reset();
    game::register_all(registry);
    platform::EngineConfig config;
    config.scenes_dir = NOCTARA_SOURCE_DIR "/scenes";
    engine = std::make_unique<platform::Engine>(config, registry);
    game::GM::lang = "en";
    // Level, mode and enemy are set before the scene opens, so that objects starting up with it
    // already see them.
    game::GM::game_level = 1;
    game::GM::game_mode = "collect";
    game::GM::game_enemy = "zombie";
    engine->open_scene("scene_mansion");
    frames(2);
    map = engine->scene().find_any("map_picture")->get<game::MansionMap>();
    player = engine->scene().find("player");
  }
  ~MansionMapTest() override { game::GM::reset(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step(1.0f / 30);
  }
  void open_map() {
    engine->scene().find("bt_map")->get<platform::Button>()->click();
    frames(2);
  }
  void close_map() {
    engine->scene().find("bt_map_close")->get<platform::Button>()->click();
    frames(1);
  }
  // The map's colour at a pixel given from the top left.
  const std::uint8_t* pixel(platform::Vec2 at) const {
    // The picture's rows are stored bottom up, so a y counted from the top is flipped: in a
    // picture 100 high, y 0 reads row 99. A pixel takes four bytes and the pointer stands on its
    // red one. Nothing checks the bounds, so the place must lie inside the picture.
    const auto& pic = *engine->scene().find_any("map_picture")->get<platform::Image>()->drawn;
    const int x = static_cast<int>(at.x), y = pic.height - 1 - static_cast<int>(at.y);
    return &pic.rgba[(static_cast<std::size_t>(y) * pic.width + x) * 4];
  }
  std::string title() const { return engine->scene().find_any("map_title")->get<platform::Text>()->text(); }

  platform::Registry registry;
  std::unique_ptr<platform::Engine> engine;
  game::MansionMap* map = nullptr;
  platform::Object* player = nullptr;
};

TEST_F(MansionMapTest, ShowsThePlayersStoreyWithTheirPlaceAndMovesAsTheyDoMirroredLikeTheWorld) {
  ASSERT_NE(map, nullptr);
  open_map();
  EXPECT_EQ(title(), "MAP 1F");
  EXPECT_EQ(map->shownStorey(), 0);
  const platform::Vec2 start = map->pixelOf(player->transform().position());
  // A red value of 255 is how these tests tell the mark from the plan around it.
  EXPECT_EQ(pixel(start)[0], 255) << "the player's mark";
  close_map();

  // Facing north (the scene starts the player so), D walks to the player's right: -x in the world.
  player->transform().set_euler_angles({0, 180, 0});
  // Held for 15 steps of 1/30 s, so the walk lasts half a second.
  engine->input().key_down("d");
  frames(15);
  engine->input().key_up("d");
  frames(1);
  open_map();
  const platform::Vec2 moved = map->pixelOf(player->transform().position());
  EXPECT_GT(moved.x - start.x, 8) << "right on the map, as on the screen";
  EXPECT_NEAR(moved.y, start.y, 2);
  EXPECT_EQ(pixel(moved)[0], 255);
  EXPECT_NE(pixel(start)[0], 255) << "the mark has left its old place";
}

TEST_F(MansionMapTest, AButtonShowsTheOtherStoreyAndTheNextOpeningStartsOnThePlayersAgain) {
  open_map();
  engine->scene().find("bt_map_storey")->get<platform::Button>()->click();
  frames(1);
  EXPECT_EQ(map->shownStorey(), 1);
  EXPECT_EQ(title(), "MAP 2F");
  // pixelOf still gives a place for the player while the other storey is shown, so the colour
  // there is what proves the mark was left out.
  EXPECT_NE(pixel(map->pixelOf(player->transform().position()))[0], 255) << "no mark on a storey the player is not on";
  close_map();
  open_map();
  EXPECT_EQ(map->shownStorey(), 0);
}

}  // namespace
