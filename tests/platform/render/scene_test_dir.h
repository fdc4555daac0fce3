#pragma once
// A scenes folder in the test's temporary directory, with one scene written by the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

inline std::string write_test_scene(const std::string& objects_json) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(::testing::TempDir()) / ("noctara_render_" + std::to_string(::getpid()));
  fs::create_directories(dir / "templates");
  std::ofstream(dir / "test.json") << R"({"objects": )" << objects_json << "}";
  return dir.string();
}
