#pragma once
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

class Log;

/// What the player is told about the store; None while all is well.
enum class StoreProblem {
  None,
  KeptAside,       ///< The file could not be read: it was kept beside it and the game started afresh.
  NotSaving,       ///< The file cannot be written (or opened): progress is read but not saved.
  SaveFailed,      ///< The last save did not reach the disk (a full disk...); the next one tries again.
  ValueKeptAside,  ///< A stored value could not be read as the game needs it; a copy of the file was kept.
};

/// Another instance of the game holds the store; what() is one line naming it.
class StoreInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The key-value preference store: integers and texts under text keys,
/// written to disk only by flush().
class PrefStore {
 public:
  virtual ~PrefStore() = default;
  /// Opens the store file, creating it and its folder if needed. A file that cannot be
  /// read is renamed aside (never deleted) and an empty store is used; a file that cannot
  /// be written is read. Every problem is a warning line of the log. Throws StoreInUse
  /// when another process holds the store.
  static std::unique_ptr<PrefStore> open(const std::string& path, Log& log);
  /// A store that lives in memory only (tests).
  static std::unique_ptr<PrefStore> in_memory();

  /// The integer under key, or def when missing or not an integer (a warning and a kept copy).
  virtual int get_int(const std::string& key, int def) const = 0;
  /// The text under key, or def when missing or not a text (a warning and a kept copy).
  virtual std::string get_string(const std::string& key, const std::string& def) const = 0;
  virtual void set_int(const std::string& key, int value) = 0;
  virtual void set_string(const std::string& key, const std::string& value) = 0;
  /// Whether the key holds a value.
  virtual bool has(const std::string& key) const = 0;
  /// Writes every change durably, as one transaction.
  virtual void flush() = 0;
  /// Removes every key, durably.
  virtual void delete_all() = 0;
  /// The latest problem that still stands, for the notice the player sees.
  virtual StoreProblem problem() const = 0;
};

}  // namespace platform
