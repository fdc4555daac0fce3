#pragma once
// A scenes folder for the test, with one scene "test" written by the test.
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

inline std::string write_test_scene(const support::TempDir& dir, const std::string& objects_json) {
  std::filesystem::create_directories(dir.path() / "templates");
  dir.write("test.json", R"({"objects": )" + objects_json + "}");
  return dir.path().string();
}
