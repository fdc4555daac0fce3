#include "platform/prefs/store_file.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <vector>

#include <sqlite3.h>

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID";
// Another instance writing the store may hold its lock this long before a flush gives up.
constexpr int kBusyTimeoutMs = 250;

// Why a database cannot serve as the store: empty when it can.
struct Check {
  bool bad_file = false;  // The file itself is not a store (move it aside).
  std::string reason;
};

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string sqlite_error(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

bool is_file_fault(int code) {
  code &= 0xff;
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT;
}

// Runs a query and returns its first column of every row, or an error.
bool query_texts(sqlite3* db, const char* sql, std::vector<std::string>& out, int& code) {
  sqlite3_stmt* st = nullptr;
  code = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (code != SQLITE_OK) return false;
  while ((code = sqlite3_step(st)) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(st, 0);
    out.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
  }
  sqlite3_finalize(st);
  if (code != SQLITE_DONE) return false;
  code = SQLITE_OK;
  return true;
}

Check fault(sqlite3* db, int code) { return {is_file_fault(code), sqlite_error(db)}; }

// The table must be exactly ours: key TEXT primary key, value ANY, strict, without rowid.
// Only reads, so that a file which turns out not to be ours is kept aside unchanged.
Check check_schema(sqlite3* db, bool& empty) {
  std::vector<std::string> tables;
  int code = SQLITE_OK;
  // The first touch of the file: random bytes fail here.
  if (!query_texts(db, "SELECT name FROM sqlite_schema WHERE type = 'table'", tables, code)) return fault(db, code);
  empty = tables.empty();
  if (empty) return {};
  if (tables != std::vector<std::string>{"prefs"}) return {true, "wrong schema: tables other than prefs"};
  std::vector<std::string> shape;
  if (!query_texts(db,
                   "SELECT name || ' ' || type || ' ' || \"notnull\" || ' ' || pk FROM pragma_table_info('prefs') "
                   "UNION ALL SELECT 'strict ' || strict || ' wr ' || wr FROM pragma_table_list('prefs')",
                   shape, code))
    return fault(db, code);
  const std::vector<std::string> expected{"key TEXT 1 1", "value ANY 1 0", "strict 1 wr 1"};
  if (shape != expected) return {true, "wrong schema of table prefs"};
  std::vector<std::string> result;
  if (!query_texts(db, "PRAGMA quick_check", result, code)) return fault(db, code);
  if (result != std::vector<std::string>{"ok"}) return {true, "damaged: " + (result.empty() ? "" : result.front())};
  return {};
}

Check check_and_set_up(sqlite3* db) {
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  bool empty = false;
  if (Check c = check_schema(db, empty); !c.reason.empty()) return c;
  std::vector<std::string> mode;
  int code = SQLITE_OK;
  if (!query_texts(db, "PRAGMA journal_mode = WAL", mode, code)) return fault(db, code);
  if (!exec(db, "PRAGMA synchronous = FULL")) return fault(db, sqlite3_errcode(db));
  if (empty && !exec(db, kCreateTable)) return fault(db, sqlite3_errcode(db));
  return {};
}

// A name beside the file that no earlier kept-aside file has taken.
fs::path aside_name(const fs::path& path) {
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  const std::string base = path.string() + ".corrupt-" + std::to_string(now.count());
  fs::path candidate = base;
  std::error_code ec;
  for (int n = 1; fs::exists(candidate, ec) || fs::exists(candidate.string() + "-wal", ec); ++n)
    candidate = base + "-" + std::to_string(n);
  return candidate;
}

// Moves the file and its write-ahead log aside; a stale log must not replay into the new store.
bool move_aside(const fs::path& path, fs::path& aside, std::string& error) {
  aside = aside_name(path);
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  const fs::path wal = path.string() + "-wal";
  if (fs::exists(wal, ec)) fs::rename(wal, aside.string() + "-wal", ec);
  fs::remove(path.string() + "-shm", ec);  // Only an index of the log: rebuilt from it.
  return true;
}

sqlite3* open_db(const std::string& path, std::string& error, int& code) {
  sqlite3* db = nullptr;
  code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code == SQLITE_OK) return db;
  error = sqlite_error(db);
  sqlite3_close(db);
  return nullptr;
}

}  // namespace

StoreFile open_store_file(const std::string& path) {
  std::error_code ec;
  const fs::path file(path);
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

  std::string error;
  int code = SQLITE_OK;
  sqlite3* db = open_db(path, error, code);
  if (!db) {
    if (!is_file_fault(code)) return {nullptr, "prefs: cannot open " + path + " (" + error + "); saves stay in memory"};
  } else {
    Check c = check_and_set_up(db);
    if (c.reason.empty()) return {db, ""};
    sqlite3_close(db);
    if (!c.bad_file) return {nullptr, "prefs: cannot use " + path + " (" + c.reason + "); saves stay in memory"};
    error = c.reason;
  }

  fs::path aside;
  std::string move_error;
  if (!move_aside(file, aside, move_error))
    return {nullptr, "prefs: " + path + " is unreadable (" + error + ") and could not be moved aside (" + move_error +
                         "); saves stay in memory"};
  const std::string kept = "prefs: " + path + " was unreadable (" + error + "); kept it as " + aside.string() +
                           " and started with an empty store";
  db = open_db(path, error, code);
  if (db) {
    const Check c = check_and_set_up(db);
    if (c.reason.empty()) return {db, kept};
    error = c.reason;
    sqlite3_close(db);
  }
  return {nullptr, kept + "; a new store could not be made (" + error + "), saves stay in memory"};
}

}  // namespace platform
