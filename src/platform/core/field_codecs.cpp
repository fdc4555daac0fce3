/*
 * Turns JSON values from scene files into typed fields. A codec checks the kind of value first and
 * reports a mismatch through ctx.fail with an excerpt; no codec branches around the read that
 * follows, so they count on fail not returning. Floats, vectors and listed colours all pass
 * through read_number and share its range check. Most values are stored at once, but object
 * references are queued on the context and filled in later.
 */
#include "platform/core/field_codecs.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/core/engine.h"
#include "platform/core/json_text.h"
#include "platform/core/scene_loader.h"
#include "platform/core/template.h"

namespace platform {

void FieldCodec<bool>::read(const Json& j, bool& out, LoadContext& ctx) {
  if (!j.is_boolean()) ctx.fail("expected true or false, got " + excerpt(j));
  out = j.get<bool>();
}

// A value written 3.0 is refused, because the parser stores it as floating point.
void FieldCodec<int>::read(const Json& j, int& out, LoadContext& ctx) {
  if (!j.is_number_integer()) ctx.fail("expected a whole number, got " + excerpt(j));
  // Compared as a double, so that values beyond 64 bits fail here too.
  const double v = j.get<double>();
  // Both ends are allowed: 2147483647 passes, 2147483648 fails.
  if (!(v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()))
    ctx.fail("expected a whole number of 32 bits, got " + excerpt(j));
  out = j.get<int>();
}

namespace {
// Every length, position and time of a scene is far inside this; beyond it
// floats lose the precision that physics and navigation need.
constexpr double kLargestNumber = 1e5;

float read_number(const Json& j, LoadContext& ctx) {
  if (!j.is_number()) ctx.fail("expected a number, got " + excerpt(j));
  const double v = j.get<double>();
  // Negated so that a NaN, for which the comparison is false, fails too.
  if (!(std::abs(v) <= kLargestNumber))
    ctx.fail("expected a number from -100000 to 100000, got " + excerpt(j));
  return static_cast<float>(v);
}
}  // namespace

void FieldCodec<float>::read(const Json& j, float& out, LoadContext& ctx) { out = read_number(j, ctx); }

void FieldCodec<std::string>::read(const Json& j, std::string& out, LoadContext& ctx) {
  if (!j.is_string()) ctx.fail("expected a text, got " + excerpt(j));
  out = j.get<std::string>();
}

namespace {
// Writes N floats in a row from out, so the target must hold them contiguously, as x, y, z do in
// the vectors. A bad element fails after the earlier ones have been written.
template <int N>
void read_floats(const Json& j, float* out, LoadContext& ctx) {
  if (!j.is_array() || j.size() != N) ctx.fail("expected a list of " + std::to_string(N) + " numbers, got " + excerpt(j));
  for (int i = 0; i < N; ++i) out[i] = read_number(j[static_cast<std::size_t>(i)], ctx);
}
}  // namespace

void FieldCodec<Vec2>::read(const Json& j, Vec2& out, LoadContext& ctx) { read_floats<2>(j, &out.x, ctx); }
void FieldCodec<Vec3>::read(const Json& j, Vec3& out, LoadContext& ctx) { read_floats<3>(j, &out.x, ctx); }

void FieldCodec<Color>::read(const Json& j, Color& out, LoadContext& ctx) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    // The length picks the format, and any other length counts as nothing read. "#ff8000" gives
    // 255, 128, 0, and a keeps its 255, so the colour is opaque.
    const int n = s.size() == 7 ? std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b)
                : s.size() == 9 ? std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a)
                                : 0;
    if (n < 3) ctx.fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + excerpt(j));
    out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    return;
  }
  if (j.is_array() && j.size() == 3) {
    float v[3];
    read_floats<3>(j, v, ctx);
    out = {v[0], v[1], v[2], 1};
    return;
  }
  // Whatever is neither text nor a list of three ends here, so its error asks for 4 numbers.
  float v[4];
  read_floats<4>(j, v, ctx);
  out = {v[0], v[1], v[2], v[3]};
}

void FieldCodec<std::vector<std::string>>::read(const Json& j, std::vector<std::string>& out, LoadContext& ctx) {
  if (!j.is_array()) ctx.fail("expected a list of texts, got " + excerpt(j));
  // The list in the file replaces any default entries instead of adding to them.
  out.clear();
  for (auto& e : j) {
    if (!e.is_string()) ctx.fail("expected a list of texts, got " + excerpt(j));
    out.push_back(e.get<std::string>());
  }
}

void FieldCodec<Object*>::read(const Json& j, Object*& out, LoadContext& ctx) {
  if (j.is_null()) {
    out = nullptr;
    return;
  }
  if (!j.is_string()) ctx.fail("expected an object name, got " + excerpt(j));
  const std::string ref = j.get<std::string>();
  const std::string owner = ctx.object_name();
  Object** target = &out;
  // The named object may not exist yet, so the lookup waits. Until it runs, the field keeps its
  // old value, and both the field's address and ctx must stay valid. The owner's name is copied
  // now so that the error names the object being read here.
  ctx.defer([&ctx, target, ref, owner] {
    *target = ctx.resolve_object(ref);
    if (!*target) throw SceneError(ctx.file() + ": object '" + owner + "': no object named '" + ref + "'");
  });
}

void FieldCodec<Binding>::read(const Json& j, Binding& out, LoadContext& ctx) { ctx.read_binding(j, out); }

void FieldCodec<const Template*>::read(const Json& j, const Template*& out, LoadContext& ctx) {
  if (!j.is_string()) ctx.fail("expected a template name, got " + excerpt(j));
  try {
    // The field points at the library's own template and does not own it.
    out = &ctx.engine().templates().get(j.get<std::string>());
  } catch (const SceneError& e) {
    ctx.fail(e.what());
  }
}

}  // namespace platform
