/*
 * Empties the preference store when the dataDelete operation is called and logs that, while start
 * deactivates the object carrying the behaviour.
 */
#include "state/data_delete.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/prefs/pref_store.h"

namespace game {

void DataDelete::declare(platform::ClassBuilder<DataDelete>& c) { c.op("dataDelete", &DataDelete::dataDelete); }

void DataDelete::start() { object().set_active(false); }

void DataDelete::dataDelete() {
  engine().prefs().delete_all();
  engine().log().write("DATA DELETE");
}

}  // namespace game
