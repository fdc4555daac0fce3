/*
 * Shows and hides the object it sits on by switching that object's active state, which start()
 * turns off so the mark begins hidden.
 */
#include "player/cursor_target.h"

#include "platform/core/object.h"

namespace game {

void CursorTarget::declare(platform::ClassBuilder<CursorTarget>& c) {
  c.op("showCursor", &CursorTarget::showCursor).op("hideCursor", &CursorTarget::hideCursor);
}

void CursorTarget::start() { object().set_active(false); }

void CursorTarget::showCursor() { object().set_active(true); }

void CursorTarget::hideCursor() { object().set_active(false); }

}  // namespace game
