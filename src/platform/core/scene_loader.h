#pragma once
// Scene files: JSON with a list of objects, each with name, tag, layer,
// active flag, transform, components (by registered class name, with their
// fields), a tap binding and children. Loading runs in two phases: create
// every object and read every field, then resolve references by name.
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/binding.h"

namespace platform {

class Engine;
class Object;
class Scene;
struct Template;

/// A scene or template file that cannot be loaded; what() is one line naming file and object.
class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What a field reader needs while a file is read.
class LoadContext {
 public:
  LoadContext(Engine& engine, Scene& scene, std::string file);

  Engine& engine() const { return engine_; }
  Scene& scene() const { return scene_; }
  const std::string& file() const { return file_; }
  /// The object whose fields are being read.
  const std::string& object_name() const { return object_name_; }
  void set_object(Object* o);
  /// Names the object in errors before it exists (a template use, a bad description).
  void set_object_name(std::string name) { object_name_ = std::move(name); }
  /// Names the field being read ("Class.field") in errors; empty between fields.
  void set_field(std::string field) { field_ = std::move(field); }

  /// Fails the load with a message about the current object.
  [[noreturn]] void fail(const std::string& message) const;
  /// Runs once every object of the file exists (references by name).
  void defer(std::function<void()> step);
  /// Finds an object by name or path: inside the file's objects first, then the scene.
  Object* resolve_object(const std::string& ref) const;
  /// Reads "Class.op" or {"object": name, "call": "Class.op"} into a binding (resolved later).
  void read_binding(const nlohmann::json& j, Binding& out);
  /// Runs the deferred steps.
  void resolve();

  /// Objects created from this file, in creation order.
  std::vector<Object*> created;

 private:
  Engine& engine_;
  Scene& scene_;
  std::string file_;
  std::string object_name_;
  std::string field_;
  Object* object_ = nullptr;
  std::vector<std::function<void()>> deferred_;
};

/// Builds a scene from its file step by step, so that a load can spread over frames.
class SceneBuilder {
 public:
  /// Reads and parses scenes/NAME.json; throws SceneError.
  SceneBuilder(Engine& engine, const std::string& name);
  ~SceneBuilder();
  /// Does the next piece of work: waiting a while for the sound clips the scene
  /// names, or building up to max_objects top-level objects (after the last of
  /// them: resolving references, attaching components, starting the navmesh
  /// bake on a worker and waiting for the clips still not made), or one of the
  /// frames the bake is given, each of which waits a little for it, the last of
  /// which takes the baked mesh.
  /// True once the scene is ready to take over.
  bool step(int max_objects);
  /// Starts making, on worker threads, the sound clips scenes/NAME.json names;
  /// does nothing when the file cannot be read (its load reports that).
  static void prepare_sounds(Engine& engine, const std::string& name);
  /// Share of the work done, 0..1.
  float progress() const;
  /// The finished scene (call once step() returned true).
  std::unique_ptr<Scene> take();
  /// Once the scene is current: runs awake for its objects.
  void finish(Scene& scene);

 private:
  Engine& engine_;
  std::unique_ptr<Scene> scene_;
  nlohmann::json doc_;
  std::unique_ptr<LoadContext> ctx_;
  enum class Stage { Sounds, Objects, Bake, Ready };
  static constexpr int kBakeFrames = 3;  // frames after the objects' last one, the bake running on its worker
  // How long each of those frames but the last may wait for the bake: a frame that follows the one before at
  // once (a headless run) takes a share of the wait, and one that holds the frame rate waits in time it would
  // sleep.
  static constexpr std::chrono::milliseconds kBakeWaitPerFrame{15};
  // How long the first frame waits for the clips the scene names, for the same reason.
  static constexpr std::chrono::milliseconds kClipWait{15};
  Stage stage_ = Stage::Sounds;
  int bake_frames_ = 0;
  std::vector<std::string> sounds_;  // clips the file and its templates name, made on worker threads
  std::size_t next_ = 0;
};

/// Creates one object (and its children) from its JSON description.
Object& build_object(const nlohmann::json& j, LoadContext& ctx, Object* parent);
/// Attaches the components of the objects made from one file or template.
void attach_objects(LoadContext& ctx);
/// Attaches their components, then runs awake for them.
void finish_objects(LoadContext& ctx);

}  // namespace platform
