#pragma once
// What the fuzz targets share: a scratch folder per process and a headless
// engine whose scenes folder sees the real templates and floor plans.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/register_game.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

namespace fuzz {

/// A new scratch folder for this process, removed at exit. Its name is made unique by mkdtemp: libFuzzer's own
/// exits skip atexit, so folders of earlier runs stay behind, and one named after a reused process id would be found
/// full.
inline const std::filesystem::path& scratch() {
  static const std::filesystem::path dir = [] {
    std::string name = (std::filesystem::temp_directory_path() / "noctara-fuzz-XXXXXX").string();
    if (!::mkdtemp(name.data())) {
      std::perror("fuzz: cannot make a scratch folder");
      std::abort();
    }
    std::atexit([] { std::filesystem::remove_all(scratch()); });
    return std::filesystem::path(name);
  }();
  return dir;
}

/// Writes the fuzzer's bytes to a file of the scratch folder; returns its path.
inline std::string write(const std::string& name, const std::string& text) {
  const auto path = scratch() / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

/// One headless engine for the whole run, reading scenes from scratch()/scenes,
/// where templates/ and mansion/ are the shipped ones.
inline platform::Engine& engine() {
  static platform::Registry registry;
  static std::unique_ptr<platform::Engine> e = [] {
    game::register_all(registry);
    const auto scenes = scratch() / "scenes";
    std::filesystem::create_directories(scenes);
    for (const char* shared : {"templates", "mansion"})
      std::filesystem::create_directory_symlink(std::filesystem::path(NOCTARA_SOURCE_DIR) / "scenes" / shared,
                                                scenes / shared);
    platform::EngineConfig config;
    config.headless = true;
    config.scenes_dir = scenes.string();
    return std::make_unique<platform::Engine>(config, registry);
  }();
  return *e;
}

inline std::string text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
