#include "platform/core/scene_loader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "platform/audio/audio_system.h"
#include "platform/audio/generated_clips.h"
#include "platform/core/engine.h"
#include "platform/core/field_codecs.h"
#include "platform/core/json_text.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/scene.h"
#include "platform/core/text_file.h"
#include "platform/core/template.h"
#include "platform/nav/nav_world.h"

namespace platform {

LoadContext::LoadContext(Engine& engine, Scene& scene, std::string file)
    : engine_(engine), scene_(scene), file_(std::move(file)) {}

void LoadContext::set_object(Object* o) {
  object_ = o;
  object_name_ = o ? o->name() : std::string();
}

void LoadContext::fail(const std::string& message) const {
  throw SceneError(file_ + ": object '" + excerpt(object_name_) + "': " + (field_.empty() ? "" : field_ + ": ") + message);
}

void LoadContext::defer(std::function<void()> step) { deferred_.push_back(std::move(step)); }

Object* LoadContext::resolve_object(const std::string& ref) const {
  if (ref.find('/') == std::string::npos)
    for (Object* o : created)
      if (o->name() == ref) return o;
  return scene_.find_any(ref);
}

void LoadContext::read_binding(const nlohmann::json& j, Binding& out) {
  std::string call, target_name;
  if (j.is_string()) {
    call = j.get<std::string>();
  } else if (j.is_object() && j.contains("call") && j["call"].is_string()) {
    call = j["call"].get<std::string>();
    if (j.contains("object")) {
      if (!j["object"].is_string()) fail("binding object must be a name");
      target_name = j["object"].get<std::string>();
    }
  } else {
    fail("a binding is \"Class.operation\" or {\"object\": name, \"call\": \"Class.operation\"}");
  }
  out.op = engine_.registry().find_op(call);
  if (!out.op) fail("unknown operation '" + excerpt(call) + "'");
  if (target_name.empty()) {
    out.target = object_;
    return;
  }
  const std::string owner = object_name_;
  defer([this, &out, target_name, owner] {
    out.target = resolve_object(target_name);
    if (!out.target)
      throw SceneError(file_ + ": object '" + excerpt(owner) + "': binding names no object '" + excerpt(target_name) + "'");
  });
}

void LoadContext::resolve() {
  // Steps may add more steps (nested references); run until none is left.
  for (std::size_t i = 0; i < deferred_.size(); ++i) deferred_[i]();
  deferred_.clear();
}

namespace {

constexpr int kMaxChildDepth = 32;
constexpr float kSmallestScale = 0.001f;
constexpr float kLargestScale = 1000.0f;

Vec3 read_vec3(const nlohmann::json& j, const char* key, Vec3 fallback, LoadContext& ctx) {
  if (!j.contains(key)) return fallback;
  Vec3 v;
  FieldCodec<Vec3>::read(j[key], v, ctx);
  return v;
}

void read_component(const nlohmann::json& j, Object& o, LoadContext& ctx) {
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) ctx.fail("a component needs a \"type\"");
  const std::string type = j["type"].get<std::string>();
  const ClassInfo* info = ctx.engine().registry().find(type);
  if (!info) ctx.fail("unknown class '" + excerpt(type) + "'");
  Component& c = o.attach(info->create(), info);
  for (auto& [key, value] : j.items()) {
    if (key == "type") continue;
    if (key == "enabled") {
      if (!value.is_boolean()) ctx.fail(excerpt(type) + ".enabled must be true or false");
      c.set_enabled(value.get<bool>());
      continue;
    }
    const FieldInfo* f = info->field(key);
    if (!f) ctx.fail("unknown field '" + excerpt(type + "." + key) + "'");
    ctx.set_field(type + "." + key);
    f->read(c, value, ctx);
    ctx.set_field("");
  }
}

// The name an object description gives itself, for errors before the object exists.
std::string name_in_file(const nlohmann::json& j) {
  const auto name = j.find("name");
  return name != j.end() && name->is_string() ? name->get<std::string>() : std::string("?");
}

// A scene object may stand for a template copy with a few keys changed.
nlohmann::json expand_template_use(const nlohmann::json& j, LoadContext& ctx) {
  // The object does not exist yet: the error names it by what the file calls it.
  ctx.set_object(nullptr);
  ctx.set_object_name(name_in_file(j));
  if (!j["template"].is_string()) ctx.fail("\"template\" must be a template name");
  nlohmann::json base;
  try {
    base = ctx.engine().templates().get(j["template"].get<std::string>()).data;
  } catch (const SceneError& e) {
    ctx.fail(e.what());
  }
  for (auto& [key, value] : j.items()) {
    if (key == "template") continue;
    if (key == "components" || key == "children") {
      if (!value.is_array()) ctx.fail(key + " must be a list");
      if (base.contains(key) && !base[key].is_array()) ctx.fail("the template's " + key + " must be a list");
      for (auto& item : value) base[key].push_back(item);
    } else {
      base[key] = value;
    }
  }
  return base;
}

}  // namespace

Object& build_described(const nlohmann::json& j, LoadContext& ctx, Object* parent);

Object& build_object(const nlohmann::json& in, LoadContext& ctx, Object* parent) {
  if (!in.is_object()) ctx.fail("an object must be a JSON object");
  // Templates may use templates, so the file's own nesting limit does not bound this.
  int depth = 0;
  for (const Object* p = parent; p; p = p->parent()) ++depth;
  if (depth >= kMaxChildDepth) ctx.fail("children nest deeper than " + std::to_string(kMaxChildDepth) + " levels");
  if (!in.contains("template")) return build_described(in, ctx, parent);
  const nlohmann::json j = expand_template_use(in, ctx);
  try {
    return build_described(j, ctx, parent);
  } catch (const SceneError& e) {
    // The object at fault may be one the file does not hold itself, but the template's: the
    // innermost template is named, once.
    const std::string what = e.what();
    constexpr const char* kInCopy = " (in the copy of the template '";
    if (what.find(kInCopy) != std::string::npos) throw;
    throw SceneError(what + kInCopy + excerpt(in["template"].get<std::string>()) + "')");
  }
}

// One object as the file, or a template with the file's changes, describes it; then its children.
Object& build_described(const nlohmann::json& j, LoadContext& ctx, Object* parent) {
  static const char* known[] = {"name", "tag", "layer", "active", "position", "rotation",
                                "scale", "components", "children", "on_tap"};
  for (auto& [key, value] : j.items()) {
    bool ok = false;
    for (const char* k : known) ok = ok || key == k;
    if (!ok) {
      ctx.set_object(nullptr);
      ctx.set_object_name(name_in_file(j));
      ctx.fail("unknown object key '" + excerpt(key) + "'");
    }
  }
  if (!j.contains("name") || !j["name"].is_string()) {
    ctx.set_object(nullptr);
    ctx.set_object_name(name_in_file(j));
    ctx.fail("an object needs a \"name\" (a text)");
  }
  Object* made = nullptr;
  try {
    made = &ctx.scene().create(j["name"].get<std::string>(), parent);
  } catch (const SceneError& e) {
    ctx.set_object(nullptr);
    ctx.set_object_name(j["name"].get<std::string>());
    ctx.fail(e.what());  // a full scene
  }
  Object& o = *made;
  ctx.created.push_back(&o);
  ctx.set_object(&o);
  if (j.contains("tag")) {
    if (!j["tag"].is_string()) ctx.fail("tag must be a text");
    o.set_tag(j["tag"].get<std::string>());
  }
  if (j.contains("layer")) {
    if (!j["layer"].is_number_integer() || j["layer"].get<double>() < 0 || j["layer"].get<double>() > 31)
      ctx.fail("layer must be a whole number from 0 to 31");
    o.set_layer(j["layer"].get<int>());
  }
  o.transform().set_local_position(read_vec3(j, "position", Vec3(0), ctx));
  o.transform().set_local_rotation(quat_from_euler(read_vec3(j, "rotation", Vec3(0), ctx)));
  const Vec3 scale = read_vec3(j, "scale", Vec3(1), ctx);
  // A flat or vast scale makes degenerate collision shapes and navigation voxels.
  for (int i = 0; i < 3; ++i)
    if (!(std::abs(scale[i]) >= kSmallestScale && std::abs(scale[i]) <= kLargestScale))
      ctx.fail("scale must lie between 0.001 and 1000 on each axis (or the same below zero), got " +
               excerpt(j["scale"]));
  o.transform().set_local_scale(scale);
  if (j.contains("components")) {
    if (!j["components"].is_array()) ctx.fail("components must be a list");
    for (auto& c : j["components"]) read_component(c, o, ctx);
  }
  if (j.contains("on_tap")) ctx.read_binding(j["on_tap"], o.tap_binding());
  if (j.contains("children")) {
    if (!j["children"].is_array()) ctx.fail("children must be a list");
    for (auto& c : j["children"]) {
      build_object(c, ctx, &o);
      ctx.set_object(&o);
    }
  }
  if (j.contains("active")) {
    if (!j["active"].is_boolean()) ctx.fail("active must be true or false");
    o.set_active(j["active"].get<bool>());
  }
  return o;
}

void attach_objects(LoadContext& ctx) {
  // A component may build more objects as it attaches (templates); those wait
  // for awake until every component of this file is attached too.
  ctx.scene().hold_awakes();
  try {
    for (std::size_t i = 0; i < ctx.created.size(); ++i)
      for (auto& c : ctx.created[i]->components_) ctx.created[i]->finish_attach(*c);
  } catch (const SceneError& e) {
    // A component that refuses its values as it attaches knows its object, not the file.
    const std::string what = e.what();
    if (what.starts_with(ctx.file() + ":")) throw;
    throw SceneError(ctx.file() + ": " + what);
  }
  ctx.scene().release_awakes();
}

void finish_objects(LoadContext& ctx) {
  attach_objects(ctx);
  ctx.scene().run_awakes();
}

namespace {
std::string read_file(const std::string& path) {
  std::string why;
  std::optional<std::string> text = read_text_file(path, why);
  if (!text) throw SceneError(path + ": " + why);
  return std::move(*text);
}

// Sounds are made on first use, and a few of them take tens of milliseconds:
// a load starts those its scene will name on worker threads as it begins, so
// that no frame of a background load makes them one after another.
void find_sounds(Engine& engine, const nlohmann::json& j, std::vector<std::string>& sounds,
                 std::set<std::string>& seen_templates) {
  if (j.is_object() || j.is_array()) {
    for (const auto& item : j) find_sounds(engine, item, sounds, seen_templates);
    return;
  }
  if (!j.is_string()) return;
  const std::string& s = j.get_ref<const std::string&>();
  const auto& clips = generated_clip_names();
  if (std::find(clips.begin(), clips.end(), s) != clips.end()) {
    if (std::find(sounds.begin(), sounds.end(), s) == sounds.end()) sounds.push_back(s);
    return;
  }
  // A text that names a template brings the sounds of that template, and so does a floor plan's marker
  // ("e=enemy_point"): the enemies it places are made in their first frame.
  if (s.size() > 2 && s[1] == '=') return find_sounds(engine, s.substr(2), sounds, seen_templates);
  if (s.empty() || s.size() > 64 || s.find_first_of("/\\.") != std::string::npos) return;
  // Every text is looked at once: a file of many objects has as many names.
  if (!seen_templates.insert(s).second) return;
  if (!std::filesystem::exists(engine.config().scenes_dir + "/templates/" + s + ".json")) return;
  try {
    find_sounds(engine, engine.templates().get(s).data, sounds, seen_templates);
  } catch (const SceneError&) {
    // A broken template fails the load where it is used, with its own message.
  }
}

std::vector<std::string> sounds_named_by(Engine& engine, const nlohmann::json& doc) {
  std::vector<std::string> sounds;
  std::set<std::string> seen_templates;
  find_sounds(engine, doc, sounds, seen_templates);
  return sounds;
}
}  // namespace

SceneBuilder::SceneBuilder(Engine& engine, const std::string& name) : engine_(engine) {
  const std::string path = engine.config().scenes_dir + "/" + name + ".json";
  std::string error;
  doc_ = parse_json(read_file(path), error);
  if (doc_.is_discarded()) throw SceneError(path + ": " + error);
  if (!doc_.is_object() || !doc_.contains("objects") || !doc_["objects"].is_array())
    throw SceneError(path + ": a scene file needs an \"objects\" list");
  scene_ = std::make_unique<Scene>(engine, name);
  scene_->hold_awakes();
  ctx_ = std::make_unique<LoadContext>(engine, *scene_, path);
  sounds_ = sounds_named_by(engine, doc_);
  engine.audio().prepare(sounds_);
}

void SceneBuilder::prepare_sounds(Engine& engine, const std::string& name) {
  try {
    std::string error;
    const auto doc = parse_json(read_file(engine.config().scenes_dir + "/" + name + ".json"), error);
    if (!doc.is_discarded()) engine.audio().prepare(sounds_named_by(engine, doc));
  } catch (const SceneError&) {
    // Only a head start: the load itself reports the unreadable file.
  }
}

SceneBuilder::~SceneBuilder() = default;

bool SceneBuilder::step(int max_objects) {
  switch (stage_) {
    case Stage::Sounds:
      // One frame waits a while for the workers, which make the clips side by side; the objects' last frame
      // waits for the rest.
      engine_.audio().wait_for(sounds_, kClipWait);
      stage_ = Stage::Objects;
      return false;
    case Stage::Objects: {
      const auto& objects = doc_["objects"];
      for (int n = 0; n < max_objects && next_ < objects.size(); ++n) build_object(objects[next_++], *ctx_, nullptr);
      if (next_ < objects.size()) return false;
      // Then references by name, the components (a floor plan builds its building here), and the bake begins.
      ctx_->resolve();
      attach_objects(*ctx_);
      scene_->nav().start_bake();
      // Every clip the scene names is made before it takes over, so that none is made in one of its frames.
      for (const std::string& name : sounds_) engine_.audio().clip(name);
      stage_ = Stage::Bake;
      return false;
    }
    case Stage::Bake:
      // The bake's worker gets the same number of frames on every machine, so that a seeded game changes
      // scene at the same frame everywhere; the last of them takes the mesh.
      if (++bake_frames_ < kBakeFrames) {
        scene_->nav().wait_for_bake(kBakeWaitPerFrame);
        return false;
      }
      scene_->nav().finish_bake();
      stage_ = Stage::Ready;
      return true;
    case Stage::Ready:
      return true;
  }
  return true;
}

float SceneBuilder::progress() const {
  // Each object counts one unit, and so do the sounds and each of the bake's frames.
  const std::size_t objects = doc_["objects"].size();
  const std::size_t total = objects + 1 + kBakeFrames;
  std::size_t done = total;
  if (stage_ == Stage::Sounds) done = 0;
  else if (stage_ == Stage::Objects) done = 1 + next_;
  else if (stage_ == Stage::Bake) done = 1 + objects + static_cast<std::size_t>(bake_frames_);
  return static_cast<float>(done) / static_cast<float>(total);
}

std::unique_ptr<Scene> SceneBuilder::take() { return std::move(scene_); }

void SceneBuilder::finish(Scene& scene) {
  scene.release_awakes();
  scene.run_awakes();
}

}  // namespace platform
