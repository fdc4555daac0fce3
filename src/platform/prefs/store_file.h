#pragma once
// Opening the preference store's SQLite file: schema check, set-up, and
// moving a bad file aside so that it is never lost.
#include <string>

struct sqlite3;

namespace platform {

/// The outcome of opening a store file.
struct StoreFile {
  sqlite3* db = nullptr;  ///< The open, checked database; null when none could be opened.
  std::string problem;    ///< Empty when all went well; otherwise one line for the log.
};

/// Opens or creates the store at path. A file that is not a valid store is renamed
/// aside ("<path>.corrupt-<unix time>") and a fresh one made in its place.
StoreFile open_store_file(const std::string& path);

}  // namespace platform
