#pragma once
// Opening the preference store's SQLite file: schema check, set-up, moving a
// bad file aside so that it is never lost, reading a file that cannot be
// written, and holding the store's folder so that one instance uses it.
#include <string>

#include "platform/prefs/pref_store.h"

struct sqlite3;

namespace platform {

/// Holds the store's folder for this process (an advisory lock, released at exit).
class StoreLock {
 public:
  StoreLock() = default;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock();
  /// Locks the folder of the store at path, creating it if needed. False when another
  /// process holds it; a folder that cannot be opened is left unlocked.
  bool acquire(const std::string& path);

 private:
  int fd_ = -1;
};

/// The outcome of opening a store file.
struct StoreFile {
  sqlite3* db = nullptr;   ///< The open, checked database; null when none could be opened.
  bool read_only = false;  ///< Opened for reading only: saves cannot reach it.
  StoreProblem kind = StoreProblem::None;
  std::string problem;     ///< Empty when all went well; otherwise one line for standard error.
};

/// Opens or creates the store at path. A file that is not a valid store is renamed
/// aside ("<path>.corrupt-<unix time>") and a fresh one made in its place; a file
/// that cannot be written is opened for reading.
StoreFile open_store_file(const std::string& path);

/// Copies the store file beside it ("<path>.kept-<unix time>"); the copy's name, or
/// empty and error set.
std::string keep_copy(sqlite3* db, const std::string& path, std::string& error);

}  // namespace platform
