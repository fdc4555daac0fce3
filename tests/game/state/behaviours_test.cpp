/*
 * Runs the small scene behaviours that join the stored preferences to the game state: one loads
 * the store, one empties it and one shows the coin balance. The fixture gives each test a real
 * store file and a fresh state. Loading happens in awake, at the moment of attaching, while hiding
 * the delete control and refreshing the label need a frame.
 */
#include <string>

#include "game/state/state_fixture.h"
#include "platform/core/behaviour.h"
#include "platform/core/binding.h"
#include "platform/ui/widgets.h"
#include "state/data_delete.h"
#include "state/data_load.h"
#include "state/have_coin.h"

namespace state_test {

using game::GM;

/// Notes the coin balance that it sees when it starts.
class CoinsAtStart : public platform::Behaviour {
 public:
  // Starts at -1, so a start that never ran cannot be taken for a balance of 0.
  static inline int seen = -1;
  void start() override { seen = GM::have_coin; }
};

TEST_F(StateTest, TheLoaderFillsTheStateBeforeAnyBehaviourOfItsSceneStarts) {
  registry_.add<CoinsAtStart>("CoinsAtStart");
  prefs().set_int("have_coin", 250);
  // The reader is listed before the loader on purpose. It still sees 250 because every awake in
  // the scene runs ahead of the first start; a load moved into start would come too late.
  write("scene_first.json", R"({"objects": [
    {"name": "reader", "components": [{"type": "CoinsAtStart"}]},
    {"name": "data_load", "components": [{"type": "DataLoad"}]}
  ]})");
  engine().open_scene("scene_first");
  frames(1);
  EXPECT_EQ(CoinsAtStart::seen, 250);
}

TEST_F(StateTest, TheDeleteControlHidesItselfWhenItStarts) {
  auto& control = add<game::DataDelete>("bt_data_delete");
  ASSERT_TRUE(control.object().active_self());
  frames(1);
  EXPECT_FALSE(control.object().active_self());
}

TEST_F(StateTest, DeletingEmptiesTheStoreLogsItAndLeavesTheStateInMemory) {
  prefs().set_int("have_coin", 300);
  prefs().set_int("mode_help", 1);
  prefs().set_int("level_hell", 1);
  prefs().set_string("not_ours", "kept by no one");
  prefs().flush();
  add<game::DataLoad>("data_load");
  auto& control = add<game::DataDelete>("bt_data_delete");

  // Calls the deletion by its registered name, as a scene's event binding would, so renaming the
  // operation breaks this test too.
  const platform::OpInfo* op = registry_.find_op("DataDelete.dataDelete");
  ASSERT_NE(op, nullptr);
  op->call(control, platform::EventValue{});
  EXPECT_FALSE(prefs().has("have_coin"));
  EXPECT_FALSE(prefs().has("not_ours"));
  ASSERT_FALSE(engine().log().lines().empty());
  EXPECT_EQ(engine().log().lines().back(), "DATA DELETE");
  EXPECT_EQ(GM::have_coin, 300);
  EXPECT_TRUE(GM::mode_help);

  // A save writes it all back but the locked flags; the deletion itself was durable.
  GM::level_hell = false;  // Only possible in a test: flags never go back to false in play.
  GM::dataSave(prefs());
  // The new engine reads the file again. Both keys were flushed to it before the deletion, so
  // their absence now shows that the deletion reached the disk and not just memory.
  relaunch();
  EXPECT_EQ(prefs().get_int("have_coin", 0), 300);
  EXPECT_EQ(prefs().get_int("mode_help", 0), 1);
  EXPECT_FALSE(prefs().has("level_hell"));
  EXPECT_FALSE(prefs().has("not_ours"));
}

TEST_F(StateTest, TheCoinLabelShowsTheBalanceInPlainDigitsEveryFrame) {
  auto& label = engine().scene().create("txt_coin").add<platform::Text>();
  add<game::HaveCoin>("txt_coin_holder");  // A label elsewhere is not its own.
  auto& own = engine().scene().create("txt_have_coin");
  auto& text = own.add<platform::Text>();
  // Attached by hand because the fixture's add makes a new object, and this component has to sit
  // on the object that already holds the text.
  const platform::ClassInfo* info = registry_.find("HaveCoin");
  own.attach(info->create(), info);

  for (const auto& [coins, shows] : {std::pair{1500, "1500"}, std::pair{0, "0"}, std::pair{-12, "-12"}}) {
    GM::have_coin = coins;
    frames(1);
    EXPECT_EQ(text.text(), shows);
  }
  EXPECT_EQ(label.text(), "");
}

}  // namespace state_test
