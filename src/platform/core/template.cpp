/*
 * Turns a template name into parsed JSON, reading its file once and answering later calls from the
 * cache. A failing step throws before anything is cached, so the next call tries the file again.
 * Templates added from code share that cache and are found before the name check or the disk.
 */
#include "platform/core/template.h"

#include <filesystem>

#include "platform/core/json_text.h"
#include "platform/core/scene_loader.h"
#include "platform/core/text_file.h"

namespace platform {

const Template& TemplateLibrary::get(const std::string& name) {
  if (auto it = cache_.find(name); it != cache_.end()) return *it->second;
  // A separator or leading dot could lead out of the templates folder: "a/b" and ".." both stop
  // here.
  const bool plain = !name.empty() && name.size() <= 64 && name.find_first_of("/\\") == std::string::npos && name[0] != '.';
  const std::string path = dir_ + "/templates/" + name + ".json";
  if (!plain) throw SceneError("template '" + excerpt(name) + "': not a template name");
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) throw SceneError(path + ": no such template");
  std::string error;
  const std::optional<std::string> text = read_text_file(path, error);
  if (!text) throw SceneError(path + ": " + error);
  auto data = parse_json(*text, error);
  if (data.is_discarded()) throw SceneError(path + ": " + error);
  if (!data.is_object()) throw SceneError(path + ": a template is a JSON object");
  auto t = std::make_unique<Template>(Template{name, path, std::move(data)});
  return *(cache_[name] = std::move(t));
}

const Template& TemplateLibrary::add(std::string name, nlohmann::json data) {
  auto t = std::make_unique<Template>(Template{name, "template " + name, std::move(data)});
  // Reusing a name destroys the Template it held, ending references to it.
  return *(cache_[name] = std::move(t));
}

}  // namespace platform
