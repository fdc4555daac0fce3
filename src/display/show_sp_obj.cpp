/*
 * Marks the object it sits on active once, when it starts.
 */
#include "display/show_sp_obj.h"

#include "platform/core/object.h"

namespace game {

void ShowSpObj::start() { object().set_active(true); }

}  // namespace game
