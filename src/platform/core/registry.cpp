/*
 * Looks up classes, fields and operations by linear search; the first match wins and a miss gives
 * null. Returned pointers refer to the registry's own entries.
 */
#include "platform/core/registry.h"

namespace platform {

const FieldInfo* ClassInfo::field(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const OpInfo* ClassInfo::op(std::string_view n) const {
  for (auto& o : ops)
    if (o.name == n) return &o;
  return nullptr;
}

const ClassInfo* Registry::find(std::string_view name) const {
  for (auto& c : classes_)
    if (c->name == name) return c.get();
  return nullptr;
}

const ClassInfo* Registry::find(std::type_index type) const {
  for (auto& c : classes_)
    if (c->type == type) return c.get();
  return nullptr;
}

const OpInfo* Registry::find_op(std::string_view qualified) const {
  // Splits at the first dot: "Door.open" looks for op "open" in class "Door".
  const auto dot = qualified.find('.');
  if (dot == std::string_view::npos) return nullptr;
  const ClassInfo* c = find(qualified.substr(0, dot));
  return c ? c->op(qualified.substr(dot + 1)) : nullptr;
}

}  // namespace platform
