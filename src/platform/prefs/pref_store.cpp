#include "platform/prefs/pref_store.h"

#include <limits>
#include <map>
#include <set>
#include <variant>

#include <sqlite3.h>

#include "platform/core/log.h"
#include "platform/prefs/store_file.h"

namespace platform {

namespace {

using Value = std::variant<int, std::string>;

// Every value lives in memory; the database, when there is one, receives the
// changed keys at flush. Without a database the store is memory only.
class SqliteStore : public PrefStore {
 public:
  SqliteStore(sqlite3* db, std::string path, Log* log) : db_(db), path_(std::move(path)), log_(log) {
    if (db_) load();
  }
  ~SqliteStore() override { sqlite3_close(db_); }

  int get_int(const std::string& k, int d) const override {
    auto it = values_.find(k);
    return it != values_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : d;
  }
  std::string get_string(const std::string& k, const std::string& d) const override {
    auto it = values_.find(k);
    return it != values_.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second)
                                                                                  : d;
  }
  void set_int(const std::string& k, int v) override { set(k, v); }
  void set_string(const std::string& k, const std::string& v) override { set(k, v); }
  bool has(const std::string& k) const override { return values_.contains(k); }

  void flush() override {
    if (!db_ || changed_.empty()) return;
    if (write_changes()) {
      changed_.clear();
      return;
    }
    const std::string error = sqlite3_errmsg(db_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    report("prefs: saving to " + path_ + " failed (" + error + "); the values are kept in memory");
  }

  void delete_all() override {
    values_.clear();
    changed_.clear();
    if (db_ && sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK)
      report("prefs: deleting " + path_ + " failed (" + std::string(sqlite3_errmsg(db_)) + ")");
  }

 private:
  void set(const std::string& k, Value v) {
    values_[k] = std::move(v);
    changed_.insert(k);
  }

  void report(std::string line) {
    if (log_) log_->write(std::move(line));
  }

  // Integers outside 32 bits and other kinds of value are not ours: left alone in the file.
  void load() {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) return;
    while (sqlite3_step(st) == SQLITE_ROW) {
      const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      if (sqlite3_column_type(st, 1) == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(st, 1);
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
          values_[key] = static_cast<int>(v);
      } else if (sqlite3_column_type(st, 1) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        values_[key] = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(st, 1)));
      }
    }
    sqlite3_finalize(st);
  }

  // One transaction, so that a crash leaves either the old or the new generation.
  bool write_changes() {
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_,
                           "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, &st, nullptr) != SQLITE_OK)
      return false;
    bool ok = true;
    for (const std::string& key : changed_) {
      const Value& v = values_.at(key);
      sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      if (const int* i = std::get_if<int>(&v))
        sqlite3_bind_int(st, 2, *i);
      else
        sqlite3_bind_text(st, 2, std::get<std::string>(v).data(), static_cast<int>(std::get<std::string>(v).size()),
                          SQLITE_STATIC);
      ok = sqlite3_step(st) == SQLITE_DONE;
      sqlite3_reset(st);
      if (!ok) break;
    }
    sqlite3_finalize(st);
    return ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  }

  sqlite3* db_;
  std::string path_;
  Log* log_;
  std::map<std::string, Value> values_;
  std::set<std::string> changed_;  // Keys set since the last successful flush.
};

}  // namespace

std::unique_ptr<PrefStore> PrefStore::open(const std::string& path, Log& log) {
  StoreFile file = open_store_file(path);
  if (!file.problem.empty()) log.write(file.problem);
  return std::make_unique<SqliteStore>(file.db, path, &log);
}

std::unique_ptr<PrefStore> PrefStore::in_memory() { return std::make_unique<SqliteStore>(nullptr, "", nullptr); }

}  // namespace platform
