#pragma once
// Links the game hands to the system: the browser or the store app opens
// them, outside the game, which never waits for them.
#include <string>
#include <vector>

namespace platform {

/// Opens links in the system's browser or store app.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  /// Hands a link to the system and returns at once; every link is kept in order.
  void open(const std::string& url) {
    opened_.push_back(url);
    launch(url);
  }
  /// Every link opened so far (tests and the state dump).
  const std::vector<std::string>& opened() const { return opened_; }

 protected:
  /// Asks the system to show the link.
  virtual void launch(const std::string& url) = 0;

 private:
  std::vector<std::string> opened_;
};

/// Headless runs: links are kept, nothing opens.
class RecordedLinks final : public LinkOpener {
 protected:
  void launch(const std::string&) override {}
};

/// Windowed runs, desktop and phone alike: SDL runs xdg-open on a desktop and
/// starts a view intent from its Android activity.
class SdlLinkOpener final : public LinkOpener {
 protected:
  void launch(const std::string& url) override;
};

}  // namespace platform
