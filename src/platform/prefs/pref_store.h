#pragma once
#include <memory>
#include <string>

namespace platform {

class Log;

/// The key-value preference store: integers and texts under text keys,
/// written to disk only by flush().
class PrefStore {
 public:
  virtual ~PrefStore() = default;
  /// Opens the store file, creating it and its folder if needed. A file that
  /// cannot be read is renamed aside (never deleted), logged, and an empty store is used.
  static std::unique_ptr<PrefStore> open(const std::string& path, Log& log);
  /// A store that lives in memory only (tests).
  static std::unique_ptr<PrefStore> in_memory();

  /// The integer under key, or def when missing or not an integer.
  virtual int get_int(const std::string& key, int def) const = 0;
  /// The text under key, or def when missing or not a text.
  virtual std::string get_string(const std::string& key, const std::string& def) const = 0;
  virtual void set_int(const std::string& key, int value) = 0;
  virtual void set_string(const std::string& key, const std::string& value) = 0;
  /// Whether the key holds a value.
  virtual bool has(const std::string& key) const = 0;
  /// Writes every change durably, as one transaction.
  virtual void flush() = 0;
  /// Removes every key, durably.
  virtual void delete_all() = 0;
};

}  // namespace platform
