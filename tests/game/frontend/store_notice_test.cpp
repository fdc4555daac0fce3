// The title's notice about the save file, for problems met while the game runs.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include "front_fixture.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/widgets.h"

namespace front_test {

TEST_F(FrontTest, ASaveThatFailsWhileTheGameRunsShowsTheNoticeInTheLanguageUntilASaveSucceeds) {
  config_.prefs_path = (root_ / "save" / "prefs.sqlite").string();
  make_engine();
  platform::Object& o = make("store_notice");
  platform::Text& notice = o.add<platform::Text>();
  attach(o, "StoreNotice");
  game::GM::lang = "jp";
  game::GM::dataSave(engine().prefs());
  frames(1);
  EXPECT_EQ(notice.text(), "");

  // Another program holds the file, as a full disk would refuse it.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(config_.prefs_path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  game::GM::have_coin = 40;
  game::GM::dataSave(engine().prefs());
  frames(1);
  EXPECT_EQ(notice.text(), "保存に失敗しました（空き容量を確かめてください）。次の保存でやり直します");
  game::GM::lang = "en";
  frames(1);
  EXPECT_EQ(notice.text(), "Saving failed (is the storage full?); it is tried again at the next save");

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  game::GM::dataSave(engine().prefs());
  frames(1);
  EXPECT_EQ(notice.text(), "");
  EXPECT_EQ(engine().prefs().get_int("have_coin", 0), 40);
}

}  // namespace front_test
