#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class AudioSource;
}

namespace game {

class UiItem;

/// An item: a tap from close by picks it up.
class GetItem : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<GetItem>& c);
  void start() override;
  /// The tap: counts the item, says so on the banner, plays its sound and leaves only an untappable shell.
  void getItem();

 private:
  platform::Object* player = nullptr;
  UiItem* ui_item = nullptr;
  platform::AudioSource* audio_source = nullptr;
};

}  // namespace game
