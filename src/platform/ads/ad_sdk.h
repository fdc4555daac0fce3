#pragma once
namespace platform {

/// The mobile advertising SDK as the game uses it.
class AdSdk {
 public:
  virtual ~AdSdk() = default;
};

}  // namespace platform
