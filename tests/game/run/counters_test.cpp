/*
 * Taps items, bomb places and survivors in a small mansion and checks the counter label, the
 * banner and the static result count. Each test builds the level and mode first, adds its own
 * targets at measured distances from the player, and steps one frame so that everything starts
 * before the first tap. A successful tap updates the counts at once, while removal of the visible
 * child is checked a frame later. The last test covers counters that don't belong to the mode
 * being played.
 */
#include "game/run/mansion_fixture.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "run/bomb_setting.h"
#include "run/get_item.h"
#include "run/get_survivor.h"

namespace game_test {

class Counters : public MansionTest {
 public:
  /// An item with its visible child, at a distance from the player at the origin.
  game::GetItem& item(float distance) {
    platform::Object& o = object("gold_item", "", {distance, 0, 0});
    // The visible part is a child so that it can vanish on pickup while the parent lives on with
    // its audio source.
    scene().create("gold", &o);
    o.add<platform::BoxCollider>();
    sound(o);
    return add<game::GetItem>(o);
  }
  /// A bomb point with its bomb place and the label "text_obj/text".
  game::BombSetting& bomb_place(float distance) {
    platform::Object& point = object("point", "", {distance, 0, 0});
    platform::Object& place = scene().create("place", &point);
    place.add<platform::BoxCollider>();
    // The bomb stays unseen until it is planted, when the renderer is switched on.
    place.add<platform::MeshRenderer>().set_enabled(false);
    sound(place);
    // The label hangs under the point beside the bomb place, so a test reaches it from the place
    // through the parent.
    platform::Object& text_obj = scene().create("text_obj", &point);
    scene().create("text", &text_obj).add<platform::Text>();
    return add<game::BombSetting>(place);
  }
};

TEST_F(Counters, ItemsCountWithinReachOnlyAndTheCounterShowsTheTarget) {
  build(2, "collect");
  // Reach ends just below 2 units: 1.99 counts and exactly 2.0 doesn't.
  game::GetItem& near = item(1.99f);
  game::GetItem& far = item(2.0f);
  frames(1);
  EXPECT_EQ(label("ui_item"), "0 / 20");
  far.getItem();
  EXPECT_EQ(label("ui_item"), "0 / 20");
  EXPECT_EQ(banner_text(), "Get closer");
  // A refused tap leaves the collider on, so the item can still be picked up from closer by. A
  // successful one turns it off, which keeps the same item from being hit and counted again.
  EXPECT_TRUE(far.object().get<platform::BoxCollider>()->enabled());
  near.getItem();
  EXPECT_EQ(label("ui_item"), "1 / 20");
  EXPECT_EQ(banner_text(), "Picked up gold");
  EXPECT_EQ(game::UiItem::result_item, 1);
  EXPECT_FALSE(near.object().get<platform::BoxCollider>()->enabled());
  EXPECT_TRUE(near.object().get<platform::AudioSource>()->is_playing());
  // The child goes away with the next frame, but the parent must remain, as its source is still
  // playing the pickup sound.
  frames(1);
  EXPECT_EQ(near.object().find_child("gold"), nullptr);
  EXPECT_FALSE(near.object().destroyed());
  game::GetItem& third = item(1);
  game::GetItem& fourth = item(0.5f);
  frames(1);
  third.getItem();
  fourth.getItem();
  EXPECT_EQ(label("ui_item"), "3 / 20");
  EXPECT_EQ(game::UiItem::result_item, 3);
}

TEST_F(Counters, BombPlacesCountWithinTwoPointFourAndCountDown) {
  build(1, "bomb");
  // The limit is exclusive here too: 2.39 is close enough and 2.4 is not.
  game::BombSetting& near = bomb_place(2.39f);
  game::BombSetting& far = bomb_place(2.4f);
  game::BombSetting& other = bomb_place(0);
  frames(1);
  EXPECT_EQ(label("ui_bomb"), "5");
  far.setBomb();
  EXPECT_EQ(label("ui_bomb"), "5");
  near.setBomb();
  other.setBomb();
  // The label counts down what is left while the result counts up what was done, so two bombs out
  // of five give 3 and 2.
  EXPECT_EQ(label("ui_bomb"), "3");
  EXPECT_EQ(game::UiBomb::result_bomb, 2);
  EXPECT_TRUE(near.object().get<platform::MeshRenderer>()->enabled());
  EXPECT_FALSE(near.object().get<platform::BoxCollider>()->enabled());
  EXPECT_EQ(near.object().parent()->find_child("text_obj")->find_child("text")->get<platform::Text>()->text(),
            "SET OK");
  EXPECT_EQ(banner_text(), "I set a bomb");
}

TEST_F(Counters, PlantingAndATapFromTooFarSpeakJapaneseInJapanese) {
  // The fixture's setup chooses English, so the switch has to come after it and before the mansion
  // is built.
  game::GM::lang = "jp";
  build(1, "bomb");
  game::BombSetting& place = bomb_place(1);
  game::BombSetting& far = bomb_place(3);
  frames(1);
  far.setBomb();
  EXPECT_EQ(banner_text(), "もっと近づいて");
  place.setBomb();
  EXPECT_EQ(banner_text(), "爆弾をセットした");
}

TEST_F(Counters, ARescueCriesOnTheBannerAndCounts) {
  build(5, "help");
  platform::Object& s = object("survivor_here", "", {1, 0, 0});
  scene().create("man", &s);
  s.add<platform::CapsuleCollider>();
  auto& rescue = add<game::GetSurvivor>(s);
  frames(1);
  EXPECT_EQ(label("ui_survivor"), "0 / 3");
  rescue.getSurvivor();
  EXPECT_EQ(label("ui_survivor"), "1 / 3");
  EXPECT_EQ(game::UiSurvivor::result_survivor, 1);
  // A rescue may show one of three cries, so the test accepts whichever appears.
  EXPECT_THAT(banner_text(), ::testing::AnyOf("HELP! HELP!", "OH GOD...", "Thank You!"));
  EXPECT_FALSE(s.get<platform::CapsuleCollider>()->enabled());
  frames(1);
  EXPECT_EQ(s.find_child("man"), nullptr);
}

TEST_F(Counters, CountersOutsideTheirModeHideWithTheirIconsAndKeepTheirResultCount) {
  // These leftovers are set before the counters start. The hidden ones must leave 7 and 4 as they
  // are, while the survivor counter, which belongs to help mode, reads 0.
  game::UiItem::result_item = 7;
  game::UiBomb::result_bomb = 4;
  build(5, "help");
  frames(1);
  // Plain find returns null for the hidden counters and icons, which is how the test sees that
  // they are gone from view.
  for (const char* name : {"ui_item", "img_item", "ui_bomb", "img_bomb"}) EXPECT_EQ(scene().find(name), nullptr) << name;
  EXPECT_NE(scene().find("ui_survivor"), nullptr);
  EXPECT_NE(scene().find("img_survivor"), nullptr);
  EXPECT_EQ(game::UiItem::result_item, 7);
  EXPECT_EQ(game::UiBomb::result_bomb, 4);
  EXPECT_EQ(game::UiSurvivor::result_survivor, 0);
}

}  // namespace game_test
