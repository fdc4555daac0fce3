#pragma once
// Runs the noctara binary as a player's shell would, and captures what it says.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace e2e {

struct Result {
  int exit_code = -1;
  std::string out;  ///< Standard output.
  std::string err;  ///< Standard error.
  nlohmann::json state() const { return nlohmann::json::parse(out); }
};

/// A fresh folder for one test, removed afterwards.
class TempDir {
 public:
  // One folder per process: test runs side by side (several checkouts on one machine) would empty each other's.
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            (std::string("noctara-e2e-") + info->test_suite_name() + "-" + info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  void write(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name) << text;
  }

 private:
  std::filesystem::path path_;
};

inline std::string quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

/// Runs noctara with these arguments (quoted for the shell), with SDL told to stay silent.
inline Result run(const std::vector<std::string>& args, const std::string& env = "") {
  const auto err_path = std::filesystem::temp_directory_path() /
                        ("noctara-e2e-stderr-" + std::to_string(::getpid()) + ".txt");
  // A cross-built binary runs under the build's emulator (qemu-user); a native one has none.
  std::string cmd = env + " SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null " NOCTARA_EMULATOR " " + quote(NOCTARA_BINARY);
  for (const auto& a : args) cmd += " " + quote(a);
  cmd += " 2>" + quote(err_path.string());
  Result r;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  std::size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  const int status = ::pclose(p);
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream e(err_path);
  std::ostringstream s;
  s << e.rdbuf();
  r.err = s.str();
  std::filesystem::remove(err_path);
  return r;
}

}  // namespace e2e
