#pragma once
#include <variant>

namespace platform {

class Object;
struct OpInfo;

/// The value an event carries to its bound operation: nothing, an index, a number or a flag.
using EventValue = std::variant<std::monostate, int, float, bool>;

/// A scene binding of an event (a click, a value change, a tap) to `Class.operation` on an object.
struct Binding {
  Object* target = nullptr;   ///< Object whose behaviour of the operation's class is called.
  const OpInfo* op = nullptr; ///< The registered operation.

  explicit operator bool() const { return target && op; }
  /// Calls the operation; does nothing when unbound or the target lacks the class.
  void invoke(const EventValue& value = {}) const;
};

}  // namespace platform
