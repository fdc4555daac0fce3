#pragma once
#include "platform/core/object.h"

namespace game {

/// The first component of type T on an object that may be missing from the scene; null then.
template <class T>
T* component_of(platform::Object* o) {
  return o ? o->get<T>() : nullptr;
}

}  // namespace game
