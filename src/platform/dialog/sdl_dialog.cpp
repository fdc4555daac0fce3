/*
 * Shows the question in SDL's modal message box and answers through the callback before
 * show_select returns. The labels set earlier are read at each showing; the close label has no
 * button here.
 */
#include "platform/dialog/sdl_dialog.h"

#include <SDL.h>

#include "platform/core/log.h"

namespace platform {

namespace {
constexpr int kDecide = 1;
constexpr int kCancel = 0;
}  // namespace

void SdlDialog::set_labels(const std::string& decide, const std::string& cancel, const std::string& /*close*/) {
  decide_ = decide;
  cancel_ = cancel;
}

void SdlDialog::show_select(const std::string& message, std::function<void(bool)> on_answer) {
  // Escape picks cancel and Return picks decide. The label pointers borrow from the members, which
  // must stay unchanged while the box is open.
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kCancel, cancel_.c_str()},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kDecide, decide_.c_str()},
  };
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION;
  box.title = "NOCTARA";
  box.message = message.c_str();
  box.numbuttons = SDL_arraysize(buttons);
  box.buttons = buttons;
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    log_.write(std::string("dialog: cannot be shown: ") + SDL_GetError());
    return;
  }
  // Closing the box without a button (-1) answers as cancel.
  if (on_answer) on_answer(pressed == kDecide);
}

}  // namespace platform
