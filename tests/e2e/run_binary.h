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

#include "support/temp_dir.h"

namespace e2e {

struct Result {
  int exit_code = -1;
  std::string out;  ///< Standard output.
  std::string err;  ///< Standard error.
  nlohmann::json state() const { return nlohmann::json::parse(out); }
};

using support::TempDir;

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
