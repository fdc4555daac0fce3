#pragma once
// The class registry: each behaviour and engine component declares its name,
// a factory, the fields a scene file may set and the operations a scene may
// bind, once, in one place.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/behaviour.h"
#include "platform/core/binding.h"
#include "platform/core/component.h"
#include "platform/core/field_codecs.h"

namespace platform {


/// A field a scene file may set.
struct FieldInfo {
  std::string name;
  std::function<void(Component&, const Json&, LoadContext&)> read;
};

/// An operation a scene may bind to an event.
struct OpInfo {
  std::string name;
  const ClassInfo* owner = nullptr;
  std::function<void(Component&, const EventValue&)> call;
};

/// Everything the engine knows about one registered class.
struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  int execution_order = 0;  ///< Lower starts and updates first.
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;

  const FieldInfo* field(std::string_view n) const;
  const OpInfo* op(std::string_view n) const;
};

/// Declares one class's fields and operations.
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  /// A field settable from scene files.
  template <class M>
  ClassBuilder& field(const char* name, M T::*member) {
    info_.fields.push_back({name, [member](Component& c, const Json& j, LoadContext& ctx) {
                              FieldCodec<M>::read(j, static_cast<T&>(c).*member, ctx);
                            }});
    return *this;
  }
  /// A field set through a setter, for components that must react to the value.
  template <class M>
  ClassBuilder& property(const char* name, void (T::*setter)(M)) {
    info_.fields.push_back({name, [setter](Component& c, const Json& j, LoadContext& ctx) {
                              std::decay_t<M> v{};
                              FieldCodec<std::decay_t<M>>::read(j, v, ctx);
                              (static_cast<T&>(c).*setter)(v);
                            }});
    return *this;
  }
  /// An operation with no argument; an event's value, if any, is dropped.
  ClassBuilder& op(const char* name, void (T::*fn)()) {
    return add_op(name, [fn](Component& c, const EventValue&) { (static_cast<T&>(c).*fn)(); });
  }
  /// An operation taking an event's index (a drop-down's selected entry).
  ClassBuilder& op(const char* name, void (T::*fn)(int)) {
    return add_op(name, [fn](Component& c, const EventValue& v) { (static_cast<T&>(c).*fn)(as<int>(v)); });
  }
  /// An operation taking an event's number (a slider's value).
  ClassBuilder& op(const char* name, void (T::*fn)(float)) {
    return add_op(name, [fn](Component& c, const EventValue& v) { (static_cast<T&>(c).*fn)(as<float>(v)); });
  }
  /// An operation taking an event's flag (a toggle's state).
  ClassBuilder& op(const char* name, void (T::*fn)(bool)) {
    return add_op(name, [fn](Component& c, const EventValue& v) { (static_cast<T&>(c).*fn)(as<bool>(v)); });
  }
  /// Position in the start and update order; lower runs first, the default is 0.
  ClassBuilder& order(int execution_order) {
    info_.execution_order = execution_order;
    return *this;
  }

 private:
  template <class V>
  static V as(const EventValue& v) {
    if (auto* i = std::get_if<int>(&v)) return static_cast<V>(*i);
    if (auto* f = std::get_if<float>(&v)) return static_cast<V>(*f);
    if (auto* b = std::get_if<bool>(&v)) return static_cast<V>(*b);
    return V{};
  }
  ClassBuilder& add_op(const char* name, std::function<void(Component&, const EventValue&)> call) {
    info_.ops.push_back({name, &info_, std::move(call)});
    return *this;
  }
  ClassInfo& info_;
};

/// All registered classes, by name and by C++ type.
class Registry {
 public:
  /// Registers class T under a name and returns its builder.
  template <class T>
  ClassBuilder<T> add(std::string name) {
    auto info = std::make_unique<ClassInfo>();
    info->name = std::move(name);
    info->type = typeid(T);
    info->create = [] {
      auto component = std::make_unique<T>();
      note_frame_hooks(*component);
      return std::unique_ptr<Component>(std::move(component));
    };
    ClassInfo& ref = *info;
    classes_.push_back(std::move(info));
    return ClassBuilder<T>(ref);
  }
  /// Registers class T under a name with the fields and operations its static T::declare gives.
  template <class T>
  void add_declared(std::string name) {
    auto builder = add<T>(std::move(name));
    T::declare(builder);
  }
  /// The class registered under a name, or null.
  const ClassInfo* find(std::string_view name) const;
  /// The class registered for a C++ type, or null.
  const ClassInfo* find(std::type_index type) const;
  /// Resolves "Class.operation", or null.
  const OpInfo* find_op(std::string_view qualified) const;

 private:
  std::vector<std::unique_ptr<ClassInfo>> classes_;
};

}  // namespace platform
