#pragma once
// Where the app keeps what it saves: the preference store lives in this folder.
#include <optional>
#include <string>
#include <utility>

namespace platform {

/// The folder of the app's saved data.
class DataFolder {
 public:
  virtual ~DataFolder() = default;
  /// The folder's path, without a trailing separator (the store makes it when it is
  /// missing); none when the device offers no place that outlives the process.
  virtual std::optional<std::string> path() const = 0;
};

/// A desktop's, by the XDG rules: $XDG_DATA_HOME/noctara when that is an
/// absolute path, else ~/.local/share/noctara; none without an absolute home.
/// (A phone's is the app's internal storage, from SDL_AndroidGetInternalStoragePath.)
class DesktopDataFolder final : public DataFolder {
 public:
  std::optional<std::string> path() const override;
};

/// A folder given on the command line.
class FixedDataFolder final : public DataFolder {
 public:
  explicit FixedDataFolder(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> path() const override { return path_; }

 private:
  std::string path_;
};

}  // namespace platform
