#pragma once
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

/// An object description (a prefab) that can be copied into a scene.
struct Template {
  std::string name;   ///< File name without extension under scenes/templates.
  std::string file;   ///< Where it was read from, for error messages.
  nlohmann::json data;  ///< The object, in the scene-file object format.
};

/// Templates read on first use from the templates folder, kept for the process.
class TemplateLibrary {
 public:
  explicit TemplateLibrary(std::string dir) : dir_(std::move(dir)) {}
  /// The template of that name; throws SceneError when it is missing or malformed.
  const Template& get(const std::string& name);
  /// Adds a template built in code (tests).
  const Template& add(std::string name, nlohmann::json data);

 private:
  std::string dir_;
  std::map<std::string, std::unique_ptr<Template>> cache_;
};

}  // namespace platform
