/*
 * Picks between two caller-supplied texts by the current GM::lang, returning the chosen pointer
 * itself.
 */
#include "frontend/localized.h"

#include "state/gm.h"

namespace game {

const char* localized(const char* jp, const char* en) { return GM::lang == "jp" ? jp : en; }

}  // namespace game
