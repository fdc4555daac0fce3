#include "platform/prefs/store_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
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
// Another connection writing the store may hold its lock this long before a flush gives up.
constexpr int kBusyTimeoutMs = 250;
// The write-ahead log is folded into the file once it holds this many pages, and cut back to
// this many bytes: a save is one small transaction, so the log never grows on a small disk.
constexpr int kCheckpointPages = 16;
constexpr int kLogBytes = 64 * 1024;

// Why a database cannot serve as the store: empty when it can.
struct Check {
  bool bad_file = false;  // The file itself is not a store (move it aside).
  std::string reason;
};

bool exec(sqlite3* db, const std::string& sql) {
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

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

// The schema must be exactly ours: the one table, key TEXT primary key, value ANY, strict,
// without rowid, and nothing else (a trigger or a view of another program could change or
// hide saves). Only reads, so that a file which turns out not to be ours is kept aside unchanged.
Check check_schema(sqlite3* db, bool& empty) {
  std::vector<std::string> entries;
  int code = SQLITE_OK;
  // The first touch of the file: random bytes fail here.
  if (!query_texts(db, "SELECT type || ' ' || name FROM sqlite_schema", entries, code)) return fault(db, code);
  empty = entries.empty();
  if (empty) return {};
  if (entries != std::vector<std::string>{"table prefs"})
    return {true, "wrong schema: it holds more than the table prefs"};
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
  if (mode != std::vector<std::string>{"wal"}) return {false, "the write-ahead log cannot be made"};
  if (!exec(db, "PRAGMA synchronous = FULL") ||
      !exec(db, "PRAGMA wal_autocheckpoint = " + std::to_string(kCheckpointPages)) ||
      !exec(db, "PRAGMA journal_size_limit = " + std::to_string(kLogBytes)))
    return fault(db, sqlite3_errcode(db));
  if (empty && !exec(db, kCreateTable)) return fault(db, sqlite3_errcode(db));
  return {};
}

// A name beside the file that no earlier kept file has taken.
fs::path aside_name(const fs::path& path, const char* tag) {
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  const std::string base = path.string() + "." + tag + "-" + std::to_string(now.count());
  fs::path candidate = base;
  std::error_code ec;
  for (int n = 1; fs::exists(candidate, ec) || fs::exists(candidate.string() + "-wal", ec); ++n)
    candidate = base + "-" + std::to_string(n);
  return candidate;
}

// Moves the file and its write-ahead log aside; a stale log must not replay into the new store.
bool move_aside(const fs::path& path, fs::path& aside, std::string& error) {
  aside = aside_name(path, "corrupt");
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

sqlite3* open_db(const std::string& name, int flags, std::string& error, int& code) {
  sqlite3* db = nullptr;
  code = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  if (code == SQLITE_OK) return db;
  error = sqlite_error(db);
  sqlite3_close(db);
  return nullptr;
}

// A file that cannot be written (read-only file, folder or file system, a full disk) is still
// read, so that the player keeps what they earned. Without a log beside it the file holds every
// save and is read as it stands, creating nothing: a log index made now would take the file's
// read-only mode and keep later saves from it once the file is writable again. A log left by a
// killed game needs its index to be read; where even that cannot be made, the file as it stands
// is the last generation that reached it.
sqlite3* open_for_reading(const std::string& path, Check& check) {
  std::string uri = "file:";
  for (char c : path) uri += c == '%' ? "%25" : c == '?' ? "%3f" : c == '#' ? "%23" : std::string(1, c);
  std::error_code ec;
  const std::uintmax_t log_size = fs::file_size(path + "-wal", ec);
  const bool log_beside = !ec && log_size > 0;
  std::vector<std::string> names{uri + "?immutable=1"};
  if (log_beside) names.insert(names.begin(), uri);
  std::string error;
  int code = SQLITE_OK;
  for (const std::string& name : names) {
    sqlite3* db = open_db(name, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error, code);
    if (!db) continue;
    bool empty = false;
    check = check_schema(db, empty);
    if (check.reason.empty()) return db;
    sqlite3_close(db);
    if (check.bad_file) return nullptr;
  }
  return nullptr;
}

StoreFile read_only_or_nothing(const std::string& path, const std::string& why) {
  Check c;
  if (sqlite3* db = open_for_reading(path, c))
    return {db, true, StoreProblem::NotSaving,
            "prefs: " + path + " cannot be written (" + why + "); progress is read but will not be saved"};
  return {nullptr, false, StoreProblem::NotSaving, "prefs: cannot open " + path + " (" + why + "); progress will not be saved"};
}

}  // namespace

StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool StoreLock::acquire(const std::string& path) {
  const fs::path folder = fs::path(path).has_parent_path() ? fs::path(path).parent_path() : fs::path(".");
  std::error_code ec;
  fs::create_directories(folder, ec);
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return true;
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
  const bool held = errno == EWOULDBLOCK;
  ::close(fd_);
  fd_ = -1;
  return !held;
}

StoreFile open_store_file(const std::string& path) {
  std::string error;
  int code = SQLITE_OK;
  sqlite3* db = nullptr;
  std::error_code ec;
  // Only a plain file can be a store: reading a pipe waits for a writer forever, a device never ends.
  if (const fs::file_status status = fs::status(path, ec); fs::exists(status) && !fs::is_regular_file(status)) {
    error = "not a plain file";
  } else if (!(db = open_db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error, code))) {
    if (!is_file_fault(code)) return read_only_or_nothing(path, error);
  } else if (sqlite3_db_readonly(db, "main") == 1) {
    sqlite3_close(db);
    return read_only_or_nothing(path, "the file is read-only");
  } else {
    Check c = check_and_set_up(db);
    if (c.reason.empty()) return {db, false, StoreProblem::None, ""};
    sqlite3_close(db);
    if (!c.bad_file) return read_only_or_nothing(path, c.reason);
    error = c.reason;
  }

  fs::path aside;
  std::string move_error;
  if (!move_aside(path, aside, move_error))
    return {nullptr, false, StoreProblem::NotSaving,
            "prefs: " + path + " is unreadable (" + error + ") and could not be moved aside (" + move_error +
                "); progress will not be saved"};
  const std::string kept = "prefs: " + path + " was unreadable (" + error + "); kept it as " + aside.string() +
                           " and started with an empty store";
  db = open_db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error, code);
  if (db) {
    const Check c = check_and_set_up(db);
    if (c.reason.empty()) return {db, false, StoreProblem::KeptAside, kept};
    error = c.reason;
    sqlite3_close(db);
  }
  return {nullptr, false, StoreProblem::KeptAside,
          kept + "; a new store could not be made (" + error + "), progress will not be saved"};
}

std::string keep_copy(sqlite3* db, const std::string& path, std::string& error) {
  const std::string copy = aside_name(path, "kept").string();
  sqlite3_stmt* st = nullptr;
  bool ok = sqlite3_prepare_v2(db, "VACUUM INTO ?1", -1, &st, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_bind_text(st, 1, copy.c_str(), -1, SQLITE_TRANSIENT);
    ok = sqlite3_step(st) == SQLITE_DONE;
  }
  if (!ok) error = sqlite_error(db);
  sqlite3_finalize(st);
  return ok ? copy : std::string();
}

}  // namespace platform
