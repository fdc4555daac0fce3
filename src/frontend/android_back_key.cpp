#include "frontend/android_back_key.h"

#include "frontend/localized.h"
#include "platform/core/engine.h"
#include "platform/device/back_key.h"
#include "platform/dialog/dialog.h"
#include "platform/input/input.h"

namespace game {

void AndroidBackKey::declare(platform::ClassBuilder<AndroidBackKey>&) {}

void AndroidBackKey::start() { dialog_message = localized("アプリを終了しますか？", "Quit the application?"); }

void AndroidBackKey::update() {
  if (engine().back_key().pressed(input())) openDialog();
}

void AndroidBackKey::openDialog() {
  platform::Dialog& dialog = engine().dialog();
  dialog.set_labels("Yes", "No", "Close");
  // The answer may come after this scene is gone: the callback holds only the engine.
  platform::Engine& e = engine();
  dialog.show_select(dialog_message, [&e](bool yes) {
    e.log().write(std::string("result:") + (yes ? "True" : "False"));
    if (yes) e.app().quit();
  });
}

}  // namespace game
