#pragma once
// How each field type is read from a scene file.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/binding.h"
#include "platform/core/math.h"

namespace platform {

class LoadContext;
class Object;
struct Template;
using Json = nlohmann::json;

/// Reads a field's value from JSON; specialised per field type.
template <class M>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static void read(const Json& j, bool& out, LoadContext& ctx);
};
template <>
struct FieldCodec<int> {
  static void read(const Json& j, int& out, LoadContext& ctx);
};
template <>
struct FieldCodec<float> {
  static void read(const Json& j, float& out, LoadContext& ctx);
};
template <>
struct FieldCodec<std::string> {
  static void read(const Json& j, std::string& out, LoadContext& ctx);
};
template <>
struct FieldCodec<Vec2> {
  static void read(const Json& j, Vec2& out, LoadContext& ctx);
};
template <>
struct FieldCodec<Vec3> {
  static void read(const Json& j, Vec3& out, LoadContext& ctx);
};
/// A colour: [r, g, b] or [r, g, b, a], or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
  static void read(const Json& j, Color& out, LoadContext& ctx);
};
template <>
struct FieldCodec<std::vector<std::string>> {
  static void read(const Json& j, std::vector<std::string>& out, LoadContext& ctx);
};
/// An object of the scene by name or path, resolved once every object exists.
template <>
struct FieldCodec<Object*> {
  static void read(const Json& j, Object*& out, LoadContext& ctx);
};
/// A template by name (scenes/templates/NAME.json).
template <>
struct FieldCodec<const Template*> {
  static void read(const Json& j, const Template*& out, LoadContext& ctx);
};
/// An event binding: "Class.op" on the own object, or {"object": ..., "call": ...}.
template <>
struct FieldCodec<Binding> {
  static void read(const Json& j, Binding& out, LoadContext& ctx);
};

}  // namespace platform
