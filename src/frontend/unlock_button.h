#pragma once
#include <cstdint>

#include "frontend/localized.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/ui/widgets.h"
#include "state/gm.h"

namespace game {

/// What one unlock sells: its price, the game state flag it sets and the menu entry it adds.
struct UnlockSpec {
  int price;                               ///< In coins.
  bool* flag;                              ///< The game state's unlock flag.
  const char* menu;                        ///< Name of the menu object that gets the entry.
  void (*append)(platform::Object& menu);  ///< Appends the entry to that menu.
};

/// A button that spends coins on one unlock and adds its entry to a menu at once.
template <const UnlockSpec& Unlock>
class UnlockButton : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<UnlockButton>& c) { c.op("unlock", &UnlockButton::unlock); }
  /// Takes the button, the unlock sound and the text of the child "Text".
  void start() override {
    bt = object().template get<platform::Button>();
    if (platform::Object* child = object().find_child("Text")) txt = child->get<platform::Text>();
    audio_source = object().template get<platform::AudioSource>();
  }
  /// Follows the balance and the language: an unlocked item keeps the scene's enabled state.
  void update() override {
    // A tap reaches unlock() before this frame's updates: let its text stand for the frame.
    if (bought_in_frame == time().frame) return;
    if (*Unlock.flag) {
      show(localized("解除済", "UNLOCKED"));
      return;
    }
    show(GM::have_coin < price ? localized("COIN不足", "SHORT OF COINS") : localized("COINで解除", "UNLOCK"));
    if (bt) bt->set_interactable(GM::have_coin >= price);
  }

  /// Buys the item if it is locked and affordable; the purchase is saved at once.
  void unlock() {
    if (*Unlock.flag || !GM::buy(engine().prefs(), *Unlock.flag, price)) return;
    show(localized("解除！", "UNLOCKED!"));
    bought_in_frame = time().frame;
    if (audio_source) audio_source->play();
    if (bt) bt->set_interactable(false);
    if (platform::Object* menu = find(Unlock.menu)) Unlock.append(*menu);
  }

 private:
  /// Writes the button's text.
  void show(const char* text) {
    if (txt) txt->set_text(text);
  }

  platform::Button* bt = nullptr;
  platform::Text* txt = nullptr;
  int price = Unlock.price;
  platform::AudioSource* audio_source = nullptr;
  std::uint64_t bought_in_frame = 0;  // the frame whose updates leave the purchase text alone
};

}  // namespace game
