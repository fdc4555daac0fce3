/*
 * Runs PrefStore against real SQLite files in a temporary folder: typed reads and writes, what
 * survives a reopen, a locked database, unusable files and values stored by another program. The
 * fixture's open() gives each store the same path and the same log, so a test can close one store,
 * open the next and count the warnings of both together. The first store must be released before
 * the second open, or that open throws. Two parameterised suites run one body for each bad file or
 * foreign value, and the last test uses a store without a file.
 */
#include "platform/prefs/pref_store.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// An unopenable file gives an empty string, just as an empty file does, so an empty result proves
// nothing about the file.
std::string read_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any earlier content. The temporary stream closes at the end of the statement, so the
// bytes are in the file before the next open() reads it. The folder must already exist.
void write_bytes(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// The members are public because the free functions that build bad files work on the fixture from
// outside.
class PrefStoreTest : public ::testing::Test {
 public:
  void SetUp() override {
    // The "data" folder is not created here, so open() has to create it. A test that puts
    // something at path_ before the first open must create the folder itself.
    path_ = dir_.path() / "data" / "prefs.sqlite";
  }

  std::unique_ptr<platform::PrefStore> open() { return platform::PrefStore::open(path_.string(), log_); }

  /// Files kept aside beside the store.
  std::vector<fs::path> kept_aside() const {
    // The write-ahead log kept beside a bad file shares its prefix and would be counted as a
    // second file without the "-wal" check. Directory order is unspecified, so callers can't tell
    // from the position which file came first.
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(path_.parent_path()))
      if (e.path().filename().string().starts_with("prefs.sqlite.corrupt-") && !e.path().string().ends_with("-wal"))
        out.push_back(e.path());
    return out;
  }

  /// Runs SQL on the store file through a connection of its own.
  void exec_on_file(const std::string& sql) {
    // sqlite3_open creates a missing file, which the makers of foreign databases below rely on. A
    // failed ASSERT leaves only this function; the calling test runs on.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  support::TempDir dir_;
  fs::path path_;
  platform::Log log_;
};

TEST_F(PrefStoreTest, IntegersAndTextsAreKeptApartAndMissingKeysGiveTheDefault) {
  auto store = open();
  store->set_int("coins", 120);
  store->set_string("lang", "en");
  store->set_int("changes_kind", 5);
  store->set_string("changes_kind", "five");
  store->flush();
  // Closes the file first: a second open while this store lives would throw StoreInUse.
  store.reset();

  store = open();
  EXPECT_EQ(store->get_int("coins", -1), 120);
  // A key has one value of one kind, and a read as the other kind gives the default. That happens
  // for "coins", "lang" and "changes_kind", which makes the three warnings counted below; the
  // missing keys add none.
  EXPECT_EQ(store->get_string("coins", "none"), "none");
  EXPECT_EQ(store->get_string("lang", "jp"), "en");
  EXPECT_EQ(store->get_int("lang", 7), 7);
  EXPECT_EQ(store->get_string("changes_kind", ""), "five");
  EXPECT_EQ(store->get_int("changes_kind", -1), -1);
  EXPECT_EQ(store->get_int("missing", 6000), 6000);
  EXPECT_EQ(store->get_string("missing", "jp"), "jp");
  EXPECT_TRUE(store->has("coins"));
  EXPECT_FALSE(store->has("missing"));
  // Each key read as the wrong kind is a warning (and a copy of the file is kept once).
  EXPECT_EQ(log_.lines().size(), 3u);
}

TEST_F(PrefStoreTest, OnlyFlushedValuesSurviveAReopenAndTheFolderIsCreated) {
  auto store = open();
  EXPECT_TRUE(fs::exists(path_));
  store->set_int("saved", 1);
  store->set_string("text", "かな and text");
  store->flush();
  // These two writes come after the flush and are dropped by reset(), which must not save them.
  // After the reopen "saved" is therefore 1 again, not 2.
  store->set_int("saved", 2);
  store->set_int("unsaved", 3);
  EXPECT_EQ(store->get_int("unsaved", 0), 3);  // Readable before any flush.
  store.reset();

  store = open();
  EXPECT_EQ(store->get_int("saved", 0), 1);
  EXPECT_EQ(store->get_string("text", ""), "かな and text");
  EXPECT_FALSE(store->has("unsaved"));
}

TEST_F(PrefStoreTest, DeleteAllEmptiesTheFileAtOnceIncludingKeysWrittenByOthers) {
  auto store = open();
  store->set_int("have_coin", 50);
  store->flush();
  // The row goes in behind the open store's back, so delete_all() passes only if it clears the
  // table itself, not just the keys this store has set.
  exec_on_file("INSERT INTO prefs VALUES('someone_else', 'x')");
  store->set_int("pending", 1);
  store->delete_all();
  EXPECT_FALSE(store->has("have_coin"));
  store->flush();  // The pending write went with the rest.
  store.reset();

  store = open();
  EXPECT_FALSE(store->has("have_coin"));
  EXPECT_FALSE(store->has("someone_else"));
  EXPECT_FALSE(store->has("pending"));
}

TEST_F(PrefStoreTest, AFailedFlushLogsOneLineKeepsTheValuesAndSucceedsLater) {
  auto store = open();
  store->set_int("have_coin", 10);
  store->flush();

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // Holds the write lock on a second connection, so the flush below can't write until the
  // ROLLBACK.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  store->set_int("have_coin", 40);
  store->flush();
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines()[0].find("failed"), std::string::npos) << log_.lines()[0];
  EXPECT_EQ(store->get_int("have_coin", 0), 40);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // Nothing is set again before this flush, so the 40 reaches the file only if the failed flush
  // left it marked as unsaved.
  store->flush();
  store.reset();
  EXPECT_EQ(open()->get_int("have_coin", 0), 40);
  EXPECT_EQ(log_.lines().size(), 1u);
}

// One kind of unusable store: the name ends up in the test's name, and make puts the bad thing at
// path_, whose folder exists by then.
struct BadFile {
  const char* name;
  void (*make)(PrefStoreTest&);
};

void random_bytes(PrefStoreTest& t) {
  std::mt19937 rng(7);
  std::string bytes(8192, '\0');
  for (char& c : bytes) c = static_cast<char>(rng());
  write_bytes(t.path_, bytes);
}

// The inner scope closes the store before its file is read, so the saved rows are in the main file
// and not only in the write-ahead log. The size check demands more than 12,288 bytes and the cut
// keeps 5,096, one 4,096-byte block and part of the next, so real content is lost.
void truncated(PrefStoreTest& t) {
  {
    auto store = t.open();
    for (int i = 0; i < 400; ++i) store->set_string("key" + std::to_string(i), std::string(40, 'v'));
    store->flush();
  }
  const std::string whole = read_bytes(t.path_);
  ASSERT_GT(whole.size(), 3 * 4096u);
  write_bytes(t.path_, whole.substr(0, 4096 + 1000));
}

// The table has the right name and usable columns, yet the store must still refuse a schema that
// is not exactly its own.
void wrong_schema(PrefStoreTest& t) { t.exec_on_file("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"); }

void foreign_tables(PrefStoreTest& t) { t.exec_on_file("CREATE TABLE scores(name TEXT, points INTEGER)"); }

// A store that another program has changed: its trigger, view or index would change or hide saves.
void ours_with(PrefStoreTest& t, const std::string& sql) {
  // The temporary store closes at the end of this statement, leaving a valid file for the SQL to
  // alter.
  t.open()->flush();
  t.exec_on_file(sql);
}
void foreign_trigger(PrefStoreTest& t) {
  ours_with(t, "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END");
}
void foreign_view(PrefStoreTest& t) { ours_with(t, "CREATE VIEW coins AS SELECT value FROM prefs"); }
void foreign_index(PrefStoreTest& t) { ours_with(t, "CREATE INDEX by_value ON prefs(value)"); }

// Things in the store's place that are no file to read: reading a pipe would wait for a writer forever.
void a_folder(PrefStoreTest& t) { fs::create_directory(t.path_); }
void a_pipe(PrefStoreTest& t) { ASSERT_EQ(::mkfifo(t.path_.c_str(), 0600), 0); }
void a_link_to_a_device(PrefStoreTest& t) { fs::create_symlink("/dev/zero", t.path_); }

class BadStoreFile : public PrefStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadStoreFile, IsKeptAsideWithOneLogLineAndTheGameGoesOnWithAnEmptyStore) {
  fs::create_directories(path_.parent_path());
  GetParam().make(*this);
  // Some makers open a store themselves; a fresh log leaves only the lines of the open under test.
  log_ = platform::Log();
  // symlink_status looks at the link itself, not its target, so the device link is expected to be
  // kept as a link. Only a regular file is read: a pipe would block, and /dev/zero never ends.
  const fs::file_type type = fs::symlink_status(path_).type();
  const std::string original = type == fs::file_type::regular ? read_bytes(path_) : "";

  auto store = open();
  // The truncated file once held "key0", so this also shows that no remains of a damaged file are
  // loaded.
  EXPECT_FALSE(store->has("key0"));
  const std::vector<fs::path> aside = kept_aside();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(fs::symlink_status(aside[0]).type(), type);
  if (type == fs::file_type::regular) {
    EXPECT_TRUE(read_bytes(aside[0]) == original) << "the file kept aside differs from the bad file";
  }
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines()[0].find(aside[0].string()), std::string::npos) << log_.lines()[0];

  store->set_int("have_coin", 30);
  store->flush();
  store.reset();
  // The replacement store must be a sound file of its own: it keeps the value, and reopening it
  // adds no second log line.
  EXPECT_EQ(open()->get_int("have_coin", 0), 30);
  EXPECT_EQ(log_.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, BadStoreFile,
                         ::testing::Values(BadFile{"RandomBytes", random_bytes}, BadFile{"Truncated", truncated},
                                           BadFile{"WrongSchema", wrong_schema},
                                           BadFile{"ForeignTables", foreign_tables},
                                           BadFile{"ForeignTrigger", foreign_trigger},
                                           BadFile{"ForeignView", foreign_view}, BadFile{"ForeignIndex", foreign_index},
                                           BadFile{"AFolder", a_folder}, BadFile{"APipe", a_pipe},
                                           BadFile{"ALinkToADevice", a_link_to_a_device}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each open() result is dropped at once, which frees the path for the next bad file. The contents
// are only compared for being different, as the listing order is not fixed.
TEST_F(PrefStoreTest, ASecondBadFileNeverOverwritesOneKeptEarlier) {
  fs::create_directories(path_.parent_path());
  write_bytes(path_, "first bad file, not a database at all, long enough to be read as one");
  open();
  write_bytes(path_, "second bad file, also not a database, and just as long as the first one");
  open();
  const std::vector<fs::path> aside = kept_aside();
  ASSERT_EQ(aside.size(), 2u);
  EXPECT_TRUE(read_bytes(aside[0]) != read_bytes(aside[1]));
  EXPECT_EQ(log_.lines().size(), 2u);
}

// The sql text is inserted as a literal and later compared with SQLite's quote() output, so it
// must be spelled exactly as quote() writes it, such as X'00FF' in capitals.
struct ForeignValue {
  const char* name;
  const char* sql;    ///< what another program stored under "have_coin"
  const char* shown;  ///< how the warning describes it
};

class ForeignValues : public PrefStoreTest, public ::testing::WithParamInterface<ForeignValue> {};

TEST_P(ForeignValues, ReadAsMissingWithAWarningAndACopyOfTheFileKeptBeforeASaveReplacesThem) {
  open()->flush();
  exec_on_file(std::string("INSERT INTO prefs VALUES('have_coin', ") + GetParam().sql + "), ('lang', 'en')");
  auto store = open();
  // The default is 0, which is also what 4294967296 becomes when cut to 32 bits, so for that case
  // only the warning tells a refused value from a truncated one.
  EXPECT_EQ(store->get_int("have_coin", 0), 0);
  EXPECT_EQ(store->get_int("have_coin", 0), 0);
  EXPECT_EQ(store->get_string("lang", "jp"), "en");
  EXPECT_EQ(store->problem(), platform::StoreProblem::ValueKeptAside);
  ASSERT_EQ(log_.lines().size(), 1u) << "one warning a key, however often it is read";
  EXPECT_NE(log_.lines()[0].find(std::string("\"have_coin\" holds ") + GetParam().shown), std::string::npos)
      << log_.lines()[0];

  // The listing comes before the save, so the copy must have been made when the value was read.
  std::vector<fs::path> copies;
  for (const auto& e : fs::directory_iterator(path_.parent_path()))
    if (e.path().filename().string().starts_with("prefs.sqlite.kept-")) copies.push_back(e.path());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_NE(log_.lines()[0].find(copies[0].string()), std::string::npos);
  store->set_int("have_coin", 5);
  store->flush();
  store.reset();

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(copies[0].c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  // quote() shows the kind as well as the value: the text '500' keeps its quotes, where the number
  // 500 would have none.
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT quote(value) FROM prefs WHERE key = 'have_coin'", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))), GetParam().sql);
  sqlite3_finalize(st);
  sqlite3_close(db);
}

INSTANTIATE_TEST_SUITE_P(Values, ForeignValues,
                         ::testing::Values(ForeignValue{"Text", "'500'", "a text"},
                                           ForeignValue{"Beyond32Bits", "4294967296", "the whole number 4294967296"},
                                           ForeignValue{"Real", "2.5", "the number 2.5"},
                                           ForeignValue{"Blob", "X'00FF'", "binary data"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With 4,096-byte pages, 500 saves of even one page each would append about 2 MB, far over the 128
// KB limit, unless the log's space is reused. The size is taken after each flush, as closing the
// store may remove the log; file_size throws if it is missing.
TEST_F(PrefStoreTest, TheWriteAheadLogStaysSmallOverManySaves) {
  auto store = open();
  std::uintmax_t largest = 0;
  for (int i = 0; i < 500; ++i) {
    for (int k = 0; k < 20; ++k) store->set_int("key" + std::to_string(k), i);
    store->flush();
    largest = std::max(largest, fs::file_size(path_.string() + "-wal"));
  }
  EXPECT_LE(largest, 128u * 1024) << "the log grows with every save";
  store.reset();
  EXPECT_EQ(open()->get_int("key19", -1), 499);
}

TEST_F(PrefStoreTest, ASecondOpenOfTheSameStoreIsRefusedWhileTheFirstHoldsIt) {
  auto first = open();
  try {
    open();
    FAIL() << "two stores on one file";
  } catch (const platform::StoreInUse& e) {
    EXPECT_NE(std::string(e.what()).find(path_.string()), std::string::npos) << e.what();
  }
  // Releasing the first store is enough to free the path; no file needs deleting.
  first.reset();
  EXPECT_NO_THROW(open());
}

TEST(MemoryPrefStore, KeepsValuesAndDeletesThem) {
  auto store = platform::PrefStore::in_memory();
  store->set_int("a", 1);
  store->set_string("b", "x");
  store->flush();
  EXPECT_EQ(store->get_int("a", 0), 1);
  EXPECT_EQ(store->get_string("b", ""), "x");
  store->delete_all();
  EXPECT_FALSE(store->has("a"));
}

}  // namespace
