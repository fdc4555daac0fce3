/*
 * Turns the preference store's current problem into a text in the player's language. The label is
 * looked up once in start(); each update() then asks the store again and rewrites the text, so no
 * earlier problem has to be remembered or cleared.
 */
#include "frontend/store_notice.h"

#include "frontend/localized.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/widgets.h"

namespace game {

namespace {
// Ties one problem to its two texts, which are string literals, so the pointer notice() returns
// stays valid.
struct Notice {
  platform::StoreProblem problem;
  const char* jp;
  const char* en;
};

constexpr Notice kNotices[] = {
    {platform::StoreProblem::KeptAside, "セーブデータが読めなかったため、別名で残して新しく始めました",
     "The save file could not be read: it was kept aside and a new one started"},
    {platform::StoreProblem::NotSaving, "セーブデータに書き込めないため、進み具合は保存されません",
     "The save file cannot be written: progress will not be saved"},
    {platform::StoreProblem::SaveFailed, "保存に失敗しました（空き容量を確かめてください）。次の保存でやり直します",
     "Saving failed (is the storage full?); it is tried again at the next save"},
    {platform::StoreProblem::ValueKeptAside, "読めない値があったため、セーブデータの写しを残しました",
     "A saved value could not be read: a copy of the save file was kept"},
};

const char* notice(platform::StoreProblem p) {
  for (const Notice& n : kNotices)
    if (n.problem == p) return localized(n.jp, n.en);
  // A problem without a row ends here, so the caller gets a usable string and never null.
  return "";
}
}  // namespace

void StoreNotice::declare(platform::ClassBuilder<StoreNotice>&) {}

void StoreNotice::start() { label = object().get<platform::Text>(); }

void StoreNotice::update() {
  if (label) label->set_text(notice(engine().prefs().problem()));
}

}  // namespace game
