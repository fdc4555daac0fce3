/*
 * Writes each shader to a temporary file, once per GL flavour, and lets the external
 * glslangValidator program judge it; also ties the lit shader's light limit to the C++ constant.
 */
#include "platform/render/shaders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::GlApi;

// glslangValidator picks the stage from the file extension.
bool validates(const std::string& text, const fs::path& file) {
  // The stream is a temporary, closed at the end of this statement, so the whole text is in the
  // file before the validator opens it.
  std::ofstream(file) << text;
  const std::string cmd = "glslangValidator " + file.string() + " > " + file.string() + ".log 2>&1";
  // The shell also returns non-zero when it cannot find the program, so a missing validator fails
  // the tests.
  return std::system(cmd.c_str()) == 0;
}

TEST(Shaders, EveryShaderCompilesAsDesktop330AndAsEs300) {
  const support::TempDir temp;
  const fs::path& dir = temp.path();
  for (const platform::ShaderSource* s : platform::all_shaders()) {
    for (GlApi t : {GlApi::Desktop33, GlApi::Es30}) {
      const std::string tag = std::string(s->name) + (t == GlApi::Es30 ? "_es" : "_330");
      EXPECT_TRUE(validates(platform::with_version(s->vertex, t), dir / (tag + ".vert"))) << tag << ".vert";
      EXPECT_TRUE(validates(platform::with_version(s->fragment, t), dir / (tag + ".frag"))) << tag << ".frag";
    }
  }
}

TEST(Shaders, TheLitShaderTakesAsManyLightsAsTheRendererHandsIt) {
  // The newline ends the number: with a limit of 4, a shader that defines 40 does not match.
  const std::string define = "#define MAX_LIGHTS " + std::to_string(platform::kMaxLightsPerDraw) + "\n";
  EXPECT_NE(std::string(platform::lit_shader().fragment).find(define), std::string::npos);
}

}  // namespace
