#include "state/data_load.h"

#include "platform/core/engine.h"
#include "state/gm.h"

namespace game {

void DataLoad::declare(platform::ClassBuilder<DataLoad>&) {}

// In awake, so that the state is filled before any behaviour of the scene starts.
void DataLoad::awake() { GM::dataLoad(engine().prefs()); }

}  // namespace game
