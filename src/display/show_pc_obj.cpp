/*
 * Deactivates the object it sits on once, when it starts.
 */
#include "display/show_pc_obj.h"

#include "platform/core/object.h"

namespace game {

void ShowPcObj::start() { object().set_active(false); }

}  // namespace game
