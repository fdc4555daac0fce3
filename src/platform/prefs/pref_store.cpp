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

// A stored value the game cannot use as it is (a real, a blob, an integer beyond 32 bits):
// kept in the file until a save gives its key a value of ours.
struct Foreign {
  std::string shown;  // what it holds, for the warning
};
using Value = std::variant<int, std::string, Foreign>;

std::string shown(const Value& v) {
  if (const int* i = std::get_if<int>(&v)) return "the whole number " + std::to_string(*i);
  if (std::holds_alternative<std::string>(v)) return "a text";
  return std::get<Foreign>(v).shown;
}

// Every value lives in memory; the database, when there is one, receives the
// changed keys at flush. Without a database the store is memory only.
class SqliteStore : public PrefStore {
 public:
  SqliteStore(StoreFile file, std::string path, Log* log, std::unique_ptr<StoreLock> lock)
      : db_(file.db), read_only_(file.read_only), path_(std::move(path)), log_(log), lock_(std::move(lock)),
        problem_(file.kind), open_problem_(file.kind) {
    if (db_) load();
  }
  ~SqliteStore() override { sqlite3_close(db_); }

  int get_int(const std::string& k, int d) const override {
    const int* v = find<int>(k, "a whole number of 32 bits");
    return v ? *v : d;
  }
  std::string get_string(const std::string& k, const std::string& d) const override {
    const std::string* v = find<std::string>(k, "a text");
    return v ? *v : d;
  }
  void set_int(const std::string& k, int v) override { set(k, v); }
  void set_string(const std::string& k, const std::string& v) override { set(k, v); }
  bool has(const std::string& k) const override { return values_.contains(k); }
  StoreProblem problem() const override { return problem_; }

  void flush() override {
    if (!db_ || read_only_ || changed_.empty()) return;
    if (write_changes()) {
      changed_.clear();
      if (problem_ == StoreProblem::SaveFailed) problem_ = open_problem_;
      return;
    }
    const std::string error = sqlite3_errmsg(db_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    problem_ = StoreProblem::SaveFailed;
    report("prefs: saving to " + path_ + " failed (" + error + "); the values are kept in memory");
  }

  void delete_all() override {
    values_.clear();
    changed_.clear();
    if (!db_ || read_only_) return;
    if (sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK) {
      problem_ = StoreProblem::SaveFailed;
      report("prefs: deleting " + path_ + " failed (" + std::string(sqlite3_errmsg(db_)) + ")");
    }
  }

 private:
  void set(const std::string& k, Value v) {
    values_[k] = std::move(v);
    changed_.insert(k);
  }

  void report(std::string line) const {
    if (log_) log_->warn(std::move(line));
  }

  // The value under k if it is of kind T. A stored value of another kind is about to be
  // replaced by the game's default at the next save: keep a copy of the file first, and say so.
  template <class T>
  const T* find(const std::string& k, const char* wanted) const {
    auto it = values_.find(k);
    if (it == values_.end()) return nullptr;
    if (const T* v = std::get_if<T>(&it->second)) return v;
    if (!db_ || !complained_.insert(k).second) return nullptr;
    std::string line = "prefs: " + path_ + ": \"" + k + "\" holds " + shown(it->second) + ", not " + wanted +
                       "; it reads as missing";
    if (copy_.empty()) {
      std::string error;
      copy_ = keep_copy(db_, path_, error);
      line += copy_.empty() ? " (a copy of the file could not be kept: " + error + ")" : "; kept a copy as " + copy_;
    }
    problem_ = StoreProblem::ValueKeptAside;
    report(line);
    return nullptr;
  }

  void load() {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) return;
    while (sqlite3_step(st) == SQLITE_ROW) {
      const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      switch (sqlite3_column_type(st, 1)) {
        case SQLITE_INTEGER: {
          const sqlite3_int64 v = sqlite3_column_int64(st, 1);
          if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            values_[key] = static_cast<int>(v);
          else
            values_[key] = Foreign{"the whole number " + std::to_string(v) + ", beyond 32 bits"};
          break;
        }
        case SQLITE_TEXT: {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
          values_[key] = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(st, 1)));
          break;
        }
        case SQLITE_FLOAT:
          values_[key] = Foreign{"the number " + std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)))};
          break;
        default:
          values_[key] = Foreign{"binary data"};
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
  bool read_only_;
  std::string path_;
  Log* log_;
  std::unique_ptr<StoreLock> lock_;  // held for as long as the store is open
  std::map<std::string, Value> values_;
  std::set<std::string> changed_;  // Keys set since the last successful flush.
  mutable StoreProblem problem_;
  StoreProblem open_problem_;  // what opening found; stands again once a failed save succeeds
  mutable std::set<std::string> complained_;
  mutable std::string copy_;  // the copy kept of a file holding values of the wrong kind
};

}  // namespace

std::unique_ptr<PrefStore> PrefStore::open(const std::string& path, Log& log) {
  auto lock = std::make_unique<StoreLock>();
  if (!lock->acquire(path))
    throw StoreInUse(path + ": another instance of the game is using this store; close it first");
  StoreFile file = open_store_file(path);
  if (!file.problem.empty()) log.warn(file.problem);
  return std::make_unique<SqliteStore>(std::move(file), path, &log, std::move(lock));
}

std::unique_ptr<PrefStore> PrefStore::in_memory() {
  return std::make_unique<SqliteStore>(StoreFile{}, "", nullptr, nullptr);
}

}  // namespace platform
